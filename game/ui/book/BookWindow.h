#pragma once

#include <string>
#include <vector>

#include "engine/app/Routine.h"
#include "engine/app/RoutineHandle.h"
#include "game/ui/BaseWindow.h"

namespace engine::ui {
class Button;
class InputField;
class Label;
class ScrollView;
}  // namespace engine::ui

namespace tolvarin {

// The book reader: the text "Books/" + title, page by page, with a page field to jump.
// Pages are shown as plain text.
class BookWindow : public BaseWindow {
 public:
  static constexpr const char* WndName = "BookWindow";
  static constexpr const char* LoadingText = "<size=100><b>加载中……</b></size>";
  static constexpr const char* FailedText = "<size=100><b>加载失败……</b></size>";
  static constexpr float LoadDelay = 0.05f;
  static constexpr const char* LastPageText = "当前为最后一页！";
  static constexpr const char* FirstPageText = "当前为第一页！";
  static constexpr const char* InvalidPageText = "请输入有效页数！";
  static constexpr const char* TooLargeText = "超过最大页数！";

  BookWindow();

  int perLen = 1000;
  int bookindex = 0;
  std::vector<std::string> booktext;

  void UIInit(const std::string& title);
  static bool HaveBook(const std::string& name);
  void PageNext();
  void PagePrev();
  void PageJump(const std::string& text);

  engine::ui::Label& titleText() const { return *title_; }
  engine::ui::Label& contentText() const { return *content_; }
  engine::ui::Label& maxPageText() const { return *maxPage_; }
  engine::ui::InputField& pageInput() const { return *page_; }
  // Whether the text is loaded (or failed) and shown.
  bool Loaded() const { return loaded_; }

 private:
  engine::Routine Load(std::string title);
  void ShowPage();
  void ShowWhole(const std::string& richText);

  engine::ui::Label* title_ = nullptr;
  engine::ui::Label* content_ = nullptr;
  engine::ui::ScrollView* contentRect_ = nullptr;
  engine::ui::InputField* page_ = nullptr;
  engine::ui::Label* maxPage_ = nullptr;
  engine::RoutineHandle loading_;
  bool loaded_ = false;
};

}  // namespace tolvarin
