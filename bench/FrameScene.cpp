/*
 * Builds a crowded inventory screen and steps it frame by frame for the benchmarks and for a
 * picture. The FrameScene constructor installs the font metrics, attaches the UI system and loads
 * a scene made by BuildWindow and BuildMessages. The grid gets its cells through two callbacks:
 * MakeCell creates an empty one and BindCell fills it for an index. The constructor steps three
 * frames, so callers start with the grid already filled. WriteFrameShot uses the same scene, so
 * the picture shows what is measured.
 */
#include "bench/FrameScene.h"

#include <array>
#include <string>

#include "engine/sdl/Shot.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/ColorBuffer.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin::bench {
namespace {

using engine::ui::Theme;

// Twelve full rows of 16 and a last one of 8, thirteen in all.
constexpr int CellTotal = 200;
constexpr int Columns = 16;
constexpr float CellW = 108.0f;
constexpr float CellH = 100.0f;
constexpr float Gap = 4.0f;

// A row of the grid per kind, names enough for every cell of it.
struct KindNames {
  IconKind Kind;
  // The length must match Columns, since BindCell picks a name by index % Columns. A row with too
  // few names would leave null pointers, which cannot become strings.
  std::array<const char*, 16> Names;
};

constexpr std::array<KindNames, 7> Rows = {{
    {IconKind::Item,
     {"金疮药", "小还丹", "木头", "铁矿石", "桂花糕", "女儿红", "《菜谱》", "图纸：长剑", "钓鱼卡",
      "灵芝", "草药", "红宝石", "密信", "战斗证明", "狐狸蛋", "清水"}},
    {IconKind::Equipment,
     {"木剑", "精钢剑", "青锋剑", "铁棍", "布衣", "皮甲", "锦袍", "玉佩", "草鞋", "云靴", "铁拳套",
      "竹笛", "折扇", "银簪", "护腕", "斗笠"}},
    {IconKind::Skill,
     {"太极拳", "长拳", "铁砂掌", "孤鸿九式", "守门棍法", "飞刀术", "罗汉拳", "鹰爪功", "八卦掌",
      "松风剑法", "弹指惊雷", "伏虎棍", "流星镖", "踏浪步", "折叶指", "醉拳"}},
    {IconKind::GongFa,
     {"舒筋诀", "晚霞功", "烈阳心经", "混元功", "沧溟功", "无形功", "童子功", "金钟罩", "铁布衫",
      "龟息功", "吐纳术", "冰心诀", "清阳功", "玄天功", "元初功", "养生诀"}},
    {IconKind::Scene,
     {"食堂", "图书馆", "操场", "武馆", "宿舍", "湖边", "后山", "教学楼", "超市", "医务室", "校门",
      "花园", "礼堂", "天台", "小树林", "码头"}},
    {IconKind::Object,
     {"书架", "黑板", "木人桩", "药炉", "灶台", "鱼竿", "电脑", "告示板", "石桌", "古琴", "铜镜",
      "木箱", "花盆", "棋盘", "沙袋", "水井"}},
    {IconKind::Person,
     {"崔雪儿", "欧阳锋", "林小雨", "王大锤", "苏晴", "赵老师", "陈默", "李清照", "周通", "上官燕",
      "孙悟", "钱多多", "吴用", "郑秀", "冯远", "何欢"}},
}};

constexpr std::array<const char*, 15> Messages = {
    "获得 <color=#0070ffff>精钢剑</color> ×1",
    "金钱 +120",
    "<color=#139A00ff>崔雪儿</color> 的好感度提升了",
    "学会了 <color=#a335eeff>太极拳</color>",
    "时间过去了 1 小时",
    "体力 -10",
    "获得 <color=#ff8000ff>烈阳心经</color> 秘籍",
    "任务完成：<color=orange>初入武馆</color>",
    "经验 +350，等级提升！",
    "背包已满，无法拾取",
    "获得 木头 ×5",
    "<color=orange>林小雨</color> 向你发起挑战",
    "名声 +15",
    "来到了 图书馆",
    "自动存档完成",
};

// As 16 columns are not a multiple of 7, each row starts two qualities further on: index 0 gives
// 0, index 16 gives 2.
int Quality(int index) {
  return index % 7;
}

// Index 37 falls in row 2, column 5: the skill 飞刀术 with quality 2. From index 112 the kinds start
// over with items. The casts rely on the child names and types that MakeCell uses, so change both
// together.
void BindCell(engine::Node& cell, int index) {
  const KindNames& row = Rows[std::size_t(index / Columns) % Rows.size()];
  const std::string name = row.Names[std::size_t(index % Columns)];
  // People have no quality; -1 also selects the fixed text colour below instead of a lookup.
  const int quality = row.Kind == IconKind::Person ? -1 : Quality(index);
  auto* icon = static_cast<IconView*>(cell.Find("Icon"));
  icon->Set(row.Kind, name, quality, "Icons/Items/" + name);
  auto* label = static_cast<engine::ui::Label*>(cell.Find("Name"));
  const std::string color = quality < 0 ? "2A2623ff" : ColorBuffer::GetQualityHexColor(quality);
  label->SetText("<color=#" + color + ">" + name + "</color>");
}

std::unique_ptr<engine::Node> MakeCell() {
  auto cell = std::make_unique<engine::ui::Widget>("Cell");
  auto& icon = cell->Add<IconView>("Icon");
  icon.AnchorMinY = icon.AnchorMaxY = 1.0f;
  icon.PivotY = 1.0f;
  icon.Y = -2.0f;
  icon.Width = icon.Height = 68.0f;
  auto& name = cell->Add<engine::ui::Label>("Name");
  name.AnchorMinX = 0.0f;
  name.AnchorMaxX = 1.0f;
  name.AnchorMinY = name.AnchorMaxY = 0.0f;
  name.PivotY = 0.0f;
  // Fills the cell exactly: 2 above the icon, 68 of icon and 30 of name make CellH, 100.
  name.Height = 30.0f;
  name.FontSize = Theme::CaptionSize;
  name.Horizontal = engine::ui::HAlign::Center;
  name.Vertical = engine::ui::VAlign::Middle;
  name.Wrap = false;
  return cell;
}

void BuildWindow(engine::Node& root) {
  auto& window = root.Add<engine::ui::Panel>("InventoryWindow");
  window.AnchorMinX = window.AnchorMaxX = 0.0f;
  window.PivotX = 0.0f;
  window.X = 20.0f;
  // 16 cells of 108, 15 gaps of 4 and 48 of margin make 1836.
  window.Width = Columns * CellW + (Columns - 1) * Gap + 48.0f;
  window.Height = 1410.0f;

  auto& grid = window.Add<engine::ui::GridView>("Grid", Columns);
  grid.AnchorMinX = grid.AnchorMinY = 0.0f;
  grid.AnchorMaxX = grid.AnchorMaxY = 1.0f;
  // With the anchors stretched over the window, negative sizes are insets. The width left is 1788,
  // just the 16 columns with their gaps; the height left is 1370, and thirteen rows need 1348, so
  // all the cells fit without scrolling.
  grid.Width = -48.0f;
  grid.Height = -40.0f;
  grid.CellWidth = CellW;
  grid.CellHeight = CellH;
  grid.Spacing = Gap;
  grid.CrossSpacing = Gap;
  grid.MakeCell = MakeCell;
  grid.OnCellForIndex = BindCell;
  grid.SetItemCount(CellTotal);
}

void BuildMessages(engine::Node& root) {
  auto& title = root.Add<engine::ui::Label>("Title", "<b>背包</b>  共 200 件");
  title.AnchorMinX = title.AnchorMaxX = 1.0f;
  title.AnchorMinY = title.AnchorMaxY = 1.0f;
  title.PivotX = 1.0f;
  title.PivotY = 1.0f;
  title.X = -30.0f;
  title.Y = -40.0f;
  title.Width = 620.0f;
  title.Height = 80.0f;
  title.FontSize = Theme::TitleSize;
  title.Horizontal = engine::ui::HAlign::Center;

  constexpr float LineH = 66.0f;
  constexpr float LineGap = 12.0f;
  for (std::size_t i = 0; i < Messages.size(); ++i) {
    auto& pill = root.Add<engine::ui::Panel>("UIInfo");
    pill.AnchorMinX = pill.AnchorMaxX = 1.0f;
    pill.AnchorMinY = pill.AnchorMaxY = 1.0f;
    pill.PivotX = 1.0f;
    pill.PivotY = 1.0f;
    pill.X = -30.0f;
    // Y is negative downwards from the top edge. Pills are 78 apart, so the last one starts at
    // -1242 and ends at -1308.
    pill.Y = -150.0f - float(i) * (LineH + LineGap);
    pill.Width = 620.0f;
    pill.Height = LineH;
    pill.Radius = LineH * 0.5f;
    pill.Fill = Theme::WithAlpha(Theme::Ink(), 0.82f);
    pill.Border = false;
    pill.Shadow = false;
    pill.RaycastTarget = false;
    auto& text = pill.Add<engine::ui::Label>("Text", Messages[i]);
    text.AnchorMinX = text.AnchorMinY = 0.0f;
    text.AnchorMaxX = text.AnchorMaxY = 1.0f;
    text.FontSize = 30.0f;
    text.TextColor = Theme::Paper();
    text.Horizontal = engine::ui::HAlign::Center;
    text.Vertical = engine::ui::VAlign::Middle;
    text.Wrap = false;
  }
}

}  // namespace

FrameScene::FrameScene() : fonts_(std::make_shared<engine::sdl::TtfMetrics>()) {
  // Set before the scene is loaded, so its labels are created with the real metrics as their
  // default.
  engine::ui::Label::SetDefaultMetrics(fonts_);
  ui_ = std::make_unique<engine::ui::UiSystem>(app_);
  app_.RegisterScene("Frame", [](engine::Node& root) {
    BuildWindow(root);
    BuildMessages(root);
  });
  (void)app_.LoadSceneNow("Frame");
  // Cells are made and laid out over the first frames.
  for (int i = 0; i < 3; ++i)
    Step();
}

// The UI system goes while app_, which it was built on, is still alive. The default metrics are
// shared by all labels, so destroying one scene clears them for another still living; keep one at
// a time.
FrameScene::~FrameScene() {
  ui_.reset();
  engine::ui::Label::SetDefaultMetrics(nullptr);
}

void FrameScene::Step() {
  app_.Step(1.0f / 60.0f);
}

int FrameScene::CellCount() {
  // A missing grid, as after a failed load, gives 0, which the benchmarks report as an error.
  const auto* grid = dynamic_cast<const engine::ui::GridView*>(app_.Root().FindDeep("Grid"));
  return grid ? grid->CellCount() : 0;
}

engine::Status WriteFrameShot(const std::filesystem::path& file, int width, int height) {
  FrameScene scene;
  scene.Step();
  return engine::sdl::Shot(scene.Root(), file, width, height);
}

}  // namespace tolvarin::bench
