/*
 * Drives a text field through simulated clicks, keys, typed text and IME composition, then checks
 * its text, caret, focus and callbacks. The fixture clicks the field during set-up, so each test
 * starts with it focused and empty. The helpers feed events to the input object and then run a
 * step, so the checks that follow see the handled result. Reported changes and ended edits are
 * collected in vectors for the tests to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

class InputFieldTest : public UiFixture {
 protected:
  InputField* field = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;

  void SetUp() override {
    field = &Place<InputField>(Root(), 0, 0, 600, 80, "name");
    field->OnValueChanged = [this](const std::string& t) { changes.push_back(t); };
    field->OnEndEdit = [this](const std::string& t) { ends.push_back(t); };
    ClickCentre(*field);
  }
  void Type(const std::string& text) {
    input.TextInput(text);
    Step();
  }
  // Presses all the named keys before a single step, so one table row can hold a sequence such as
  // End then Right.
  void Keys(const std::vector<std::string>& names, bool shift = false) {
    for (const std::string& n : names)
      input.KeyDown(KeyEvent{n, shift});
    Step();
  }
};

TEST_F(InputFieldTest, ClickFocusesAndClickElsewhereEndsTheEdit) {
  EXPECT_TRUE(field->Focused());
  EXPECT_EQ(input.Focused(), field);
  Type("林");
  // The field covers x from -300 to 300 and y from -40 to 40, so this click lands outside it.
  Click(900, 500);
  EXPECT_FALSE(field->Focused());
  EXPECT_EQ(ends, (std::vector<std::string>{"林"}));
  Type("不进");  // no focus: nothing typed
  EXPECT_EQ(field->Text(), "林");
}

// The rows run in order on one field, each starting from the text, caret and selection the last
// one left, so they cannot be reordered. The caret counts code points, not bytes: after 张三丰 it
// stands at 3, Left takes it to 2, and Backspace removes 三 and leaves it at 1.
TEST_F(InputFieldTest, EditsChineseTextByCodePoint) {
  struct Case {
    std::vector<std::string> Keys;
    bool Shift;
    std::string Typed;
    std::string Text;
    std::size_t Caret;
  };
  Type("张三丰");
  const std::vector<Case> cases = {
      {{"Left"}, false, "", "张三丰", 2},
      {{"Backspace"}, false, "", "张丰", 1},
      {{}, false, "无忌", "张无忌丰", 3},
      {{"Delete"}, false, "", "张无忌", 3},
      {{"Home"}, false, "", "张无忌", 0},
      {{"Delete"}, false, "", "无忌", 0},
      {{"Backspace"}, false, "", "无忌", 0},  // nothing before the caret
      {{"End", "Right"}, false, "", "无忌", 2},
      {{"Home"}, false, "小", "小无忌", 1},
      {{"Right", "Right"}, true, "", "小无忌", 3},  // selects 无忌
      {{}, false, "龙女", "小龙女", 3},             // typing replaces the selection
      {{"Home"}, false, "", "小龙女", 0},
      {{"Right"}, true, "", "小龙女", 1},  // selects 小
      {{"Backspace"}, false, "", "龙女", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    // A row with no keys or no typed text skips that half, so no extra step runs for it.
    if (!c.Keys.empty()) Keys(c.Keys, c.Shift);
    if (!c.Typed.empty()) Type(c.Typed);
    EXPECT_EQ(field->Text(), c.Text);
    EXPECT_EQ(field->Caret(), c.Caret);
  }
  EXPECT_EQ(changes.back(), "龙女");
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
  field->CharacterLimit = 4;
  Type("欧阳");
  Type("克ab");  // only two more fit
  EXPECT_EQ(field->Text(), "欧阳克a");
  Type("x");
  EXPECT_EQ(field->Text(), "欧阳克a");
  // A full field refuses text wherever the caret stands: the new character neither goes in at the
  // front nor pushes out the last one.
  Keys({"Home"});
  Type("z");
  EXPECT_EQ(field->Text(), "欧阳克a");
  // The limit holds for text set from code too, which is cut to the first four code points.
  field->SetText("一二三四五六");
  EXPECT_EQ(field->Text(), "一二三四");
}

TEST_F(InputFieldTest, CompositionIsShownButNotCommitted) {
  Type("我是");
  input.Composition("zhong");
  Step();
  EXPECT_EQ(field->Text(), "我是");
  EXPECT_EQ(field->DisplayText(), "我是zhong");
  Keys({"Backspace"});  // the IME edits its own text
  EXPECT_EQ(field->Text(), "我是");
  // The composition is emptied before the finished text arrives, as when an IME commits, so the
  // display must not show both.
  input.Composition("");
  input.TextInput("中");
  Step();
  EXPECT_EQ(field->Text(), "我是中");
  EXPECT_EQ(field->DisplayText(), "我是中");
  EXPECT_TRUE(field->CompositionText().empty());
}

TEST_F(InputFieldTest, ReturnEndsTheEditAndLineBreaksAreDropped) {
  Type("第一\n行\t");
  EXPECT_EQ(field->Text(), "第一行");
  bool enterHook = false;
  // Returning true reports the key as handled. The handler must stay silent while the field has
  // the focus and run only on the second Return, when nothing is focused.
  input.SetEnterHandler([&] {
    enterHook = true;
    return true;
  });
  Keys({"Return"});
  EXPECT_FALSE(field->Focused());
  EXPECT_EQ(ends, (std::vector<std::string>{"第一行"}));
  EXPECT_FALSE(enterHook);  // the field used the key
  Keys({"Return"});
  EXPECT_TRUE(enterHook);
}

TEST_F(InputFieldTest, EscapeIsLeftToTheWindowManager) {
  bool escaped = false;
  input.SetEscapeHandler([&] {
    escaped = true;
    return true;
  });
  Keys({"Escape"});
  EXPECT_TRUE(escaped);
}

TEST_F(InputFieldTest, DeactivatedFieldLosesTheFocus) {
  // No click or key takes the focus away here; after one step neither the input object nor the
  // field may still report it.
  field->SetActive(false);
  Step();
  EXPECT_EQ(input.Focused(), nullptr);
  EXPECT_FALSE(field->Focused());
}

}  // namespace
}  // namespace engine::ui::test
