// Toggles, sliders, input fields and the scroll bar, driven through the input
// system the way a player drives them.

#include <string>
#include <vector>

#include "engine/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;

class UiWidgetsTest : public ui_test::UiTest {
public:
    // `targetGraphic` belongs to the toggle's own object, while `graphic` is the check that is
    // active only while the toggle is on. All toggles log into the one `events` list, so the order
    // between them can be checked. `name` is captured by copy, since the reference may end with
    // the call. `group` may be null.
    engine::Toggle& MakeToggle(const std::string& name, Vector2 center,
                               engine::ToggleGroup* group) {
        engine::GameObject& o = Place(nullptr, name, center, {120, 120});
        auto& toggle = o.AddComponent<engine::Toggle>();
        toggle.targetGraphic = &o.AddComponent<engine::Image>();
        toggle.graphic = &Place(&o, "Check", {0, 0}, {60, 60});
        toggle.group = group;
        toggle.onValueChanged.push_back(
            [this, name](bool on) { events.push_back(name + (on ? "+" : "-")); });
        return toggle;
    }
    std::vector<std::string> events;
};

TEST_F(UiWidgetsTest, ToggleGroupActsAsRadioButtons) {
    auto& group = runtime().CreateObject("Group").AddComponent<engine::ToggleGroup>();
    engine::Toggle& a = MakeToggle("A", {200, 960}, &group);
    engine::Toggle& b = MakeToggle("B", {540, 960}, &group);
    engine::Toggle& c = MakeToggle("C", {880, 960}, &group);
    // The second argument silences the callback: the events expected below start with "A-", with
    // no "A+" before it.
    a.SetIsOn(true, false);
    harness.Step();
    EXPECT_TRUE(a.graphic->activeSelf());
    EXPECT_FALSE(b.graphic->activeSelf());

    EXPECT_TRUE(harness.Tap("B"));
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(c.isOn());
    EXPECT_FALSE(a.graphic->activeSelf());
    EXPECT_TRUE(b.graphic->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"A-", "B+"}));

    events.clear();
    harness.Tap("B");  // the one that is on stays on
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(events.empty());

    c.SetIsOn(true);  // from code, too
    EXPECT_FALSE(b.isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"B-", "C+"}));
}

TEST_F(UiWidgetsTest, ToggleWithoutGroupFlips) {
    engine::Toggle& t = MakeToggle("T", {540, 960}, nullptr);
    harness.Tap("T");
    EXPECT_TRUE(t.isOn());
    harness.Tap("T");
    EXPECT_FALSE(t.isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"T+", "T-"}));
}

struct SliderCase {
    float minValue, maxValue;
    bool wholeNumbers;
    float pressAt;  ///< 0..1 along the slider; outside clamps
    float expected;
};

class UiSliderTest : public ui_test::UiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(UiSliderTest, PressSetsTheValueFromThePointer) {
    const SliderCase& c = GetParam();
    engine::GameObject& o = Place(nullptr, "Slider", {540, 960}, {800, 80});
    auto& slider = o.AddComponent<engine::Slider>();
    slider.targetGraphic = &o.AddComponent<engine::Image>();
    slider.minValue = c.minValue;
    slider.maxValue = c.maxValue;
    slider.wholeNumbers = c.wholeNumbers;
    slider.fill = &Panel(&o, "Fill", {0, 0}, {800, 80});
    slider.handle = &Place(&o, "Handle", {0, 0}, {60, 100});
    int changes = 0;
    slider.onValueChanged.push_back([&](float) { ++changes; });

    // Press inside the slider, then drag to the point (which may be outside it).
    const Vector2 target{140 + 800 * c.pressAt, 960};
    // The slider spans x 140–940, so 1.5 aims at 1340 and -0.5 at -260. A press out there would
    // not land on it; begun in the middle, the drag stays with the slider and the value clamps.
    Press({540, 960});
    MoveTo(target);
    Release(target);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
    EXPECT_GE(changes, 1);
    harness.Step();
    // Fill and handle follow the rounded value and not the pointer: 0.27 of 0–10 gives 2.7, then
    // 3, so n is 0.3 and the handle stands at 140 + 240 = 380, while the pointer is at 356.
    const float n = (c.expected - c.minValue) / (c.maxValue - c.minValue);
    EXPECT_NEAR(slider.fill->fillAmount, n, 1e-5);
    EXPECT_NEAR(slider.handle->transform.position().x, 140 + 800 * n, 1e-3);
}

// 0.27 and 0.32 of 0–10 come from both sides, 2.7 and 3.2, to the same 3, which rules out plain
// rounding down or up.
INSTANTIATE_TEST_SUITE_P(UiWidgets, UiSliderTest,
                         ::testing::Values(SliderCase{0, 1, false, 0.25f, 0.25f},
                                           SliderCase{0, 10, true, 0.27f, 3},
                                           SliderCase{0, 10, true, 0.32f, 3},
                                           SliderCase{5, 15, false, 1.5f, 15},
                                           SliderCase{5, 15, true, -0.5f, 5}));

TEST_F(UiWidgetsTest, SliderSetValueClampsAndNotifiesOnChange) {
    auto& slider = Place(nullptr, "Slider", {540, 960}, {800, 80}).AddComponent<engine::Slider>();
    slider.minValue = 1;
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged.push_back([&](float v) { seen.push_back(v); });
    // A value is brought into 1–4 and to a whole number before it is compared with the current
    // one: 9 gives 4, 4.2 gives 4 again, 2.4 gives 2. The last call passes false, so -1 becomes 1
    // without an entry in `seen`.
    slider.SetValue(9);
    slider.SetValue(4.2f);  // same after clamping: no notification
    slider.SetValue(2.4f);
    slider.SetValue(-1, false);
    EXPECT_EQ(seen, (std::vector<float>{4, 2}));
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
}

class UiInputFieldTest : public ui_test::UiTest {
public:
    // The panel "Elsewhere" gives a press something to land on besides the field: it spans y
    // 250–550, the field 1140–1260.
    UiInputFieldTest() {
        engine::GameObject& o = Place(nullptr, "Field", {540, 1200}, {800, 120});
        field = &o.AddComponent<engine::InputField>();
        field->targetGraphic = &o.AddComponent<engine::Image>();
        field->textComponent = &Place(&o, "Text", {0, 0}, {760, 100}).AddComponent<engine::Text>();
        field->placeholder =
            &Place(&o, "Placeholder", {0, 0}, {760, 100}).AddComponent<engine::Text>();
        field->onValueChanged.push_back([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.push_back([this](const std::string& t) { ends.push_back(t); });
        Panel(nullptr, "Elsewhere", {540, 400}, {300, 300});
    }
    engine::InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(UiInputFieldTest, TakesGreekByCodePointsAndBackspaceRemovesOne) {
    EXPECT_TRUE(harness.Tap("Field"));
    EXPECT_TRUE(field->isFocused());
    harness.Type("ΑΪ");
    EXPECT_EQ(field->text(), "ΑΪ");
    EXPECT_EQ(engine::utf8::Length(field->text()), 2u);
    EXPECT_EQ(field->textComponent->text, "ΑΪ");
    EXPECT_FALSE(field->placeholder->enabled());
    // Each of these letters takes two bytes in UTF-8, so removing a single byte would leave half a
    // letter. The third Backspace meets an empty field and must add nothing to `changes`; the two
    // letters typed together make one entry.
    harness.Press(engine::Key::Backspace);
    EXPECT_EQ(field->text(), "Α");
    harness.Press(engine::Key::Backspace);
    harness.Press(engine::Key::Backspace);  // nothing left to remove
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"ΑΪ", "Α", ""}));
}

TEST_F(UiInputFieldTest, HonoursTheLimitInCodePoints) {
    field->characterLimit = 3;
    harness.Tap("Field");
    harness.Type("ΚΑΛΗΜΕΡΑ");
    // Three letters are six bytes; a limit counted in bytes would cut the second letter in half.
    // SetText below has to obey the same limit as typing.
    EXPECT_EQ(field->text(), "ΚΑΛ");
    harness.Type("Σ");
    EXPECT_EQ(field->text(), "ΚΑΛ");
    field->SetText("ΩΡΑΙΑ");
    EXPECT_EQ(field->text(), "ΩΡΑ");
}

TEST_F(UiInputFieldTest, SkipsControlCharactersAndInvalidBytes) {
    harness.Tap("Field");
    // The lone 0xCE is the first byte of a two-byte letter, and Γ itself starts with 0xCE. Just
    // the stray byte has to go, with the CE 93 after it still read as a letter; skipping two bytes
    // would lose the Γ. Tab and 0x01 are dropped as control characters.
    harness.Type(std::string("Α\tΒ\x01") + "\xCE" + "Γ");
    EXPECT_EQ(field->text(), "ΑΒΓ");
    EXPECT_TRUE(engine::utf8::IsValid(field->text()));
}

TEST_F(UiInputFieldTest, TypingNeedsTheFocusAndAPressElsewhereEndsTheEdit) {
    // Typed with no focus, so it is dropped and must not turn up once the field is tapped.
    harness.Type("Α");
    EXPECT_EQ(field->text(), "");
    harness.Tap("Field");
    harness.Type("Β");
    harness.TapAt({540, 400});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(runtime().events().focus(), nullptr);
    harness.Type("Γ");
    EXPECT_EQ(field->text(), "Β");
    EXPECT_EQ(ends, (std::vector<std::string>{"Β"}));
}

TEST_F(UiInputFieldTest, EnterEndsTheEdit) {
    harness.Tap("Field");
    harness.Type("ΝΑΙ");
    harness.Press(engine::Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ΝΑΙ"}));
}

TEST_F(UiInputFieldTest, CaretBlinksOnlyWhileFocused) {
    harness.Step();
    EXPECT_FALSE(field->textComponent->showCaret);
    harness.Tap("Field");
    // More than 30 of each within 120 steps: a caret stuck on or off fails, while the exact blink
    // rate stays free.
    int shown = 0, hidden = 0;
    for (int i = 0; i < 120; ++i) {
        harness.Step();
        (field->textComponent->showCaret ? shown : hidden) += 1;
    }
    EXPECT_GT(shown, 30);
    EXPECT_GT(hidden, 30);
    harness.Press(engine::Key::Enter);
    harness.Step();
    EXPECT_FALSE(field->textComponent->showCaret);
}

TEST_F(UiWidgetsTest, ScrollbarAndListFollowEachOther) {
    engine::GameObject& viewport = Place(nullptr, "Viewport", {500, 960}, {600, 400});
    viewport.AddComponent<engine::Image>();
    viewport.AddComponent<engine::RectMask>();
    auto& list = viewport.AddComponent<engine::ScrollRect>();
    list.content = &Place(&viewport, "Content", {0, 0}, {600, 1600});
    engine::GameObject& barObject = Place(nullptr, "Bar", {850, 960}, {40, 400});
    auto& bar = barObject.AddComponent<engine::Scrollbar>();
    bar.targetGraphic = &barObject.AddComponent<engine::Image>();
    bar.handle = &Place(&barObject, "Handle", {0, 0}, {40, 100});
    // The list is given the bar, but the bar is given nothing about the list here. Both
    // directions, scrolling that moves the bar and a press on the bar that scrolls, have to work
    // through this one link.
    list.scrollbar = &bar;
    harness.Step();
    EXPECT_FLOAT_EQ(bar.size, 0.25f);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    EXPECT_FLOAT_EQ(bar.handle->transform.size.y, 100);

    list.SetVerticalNormalizedPosition(0.5f);
    harness.Step();
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    EXPECT_NEAR(bar.handle->transform.position().y, 960, 1e-3);

    // Pressing the bar's lower end moves the list to its end.
    harness.TapAt({850, 762});
    harness.Step();
    // The tap is 2 above the bar's lower end at 760, yet the list goes all the way to 0. A plain 2
    // / 400 would give 0.005; but the handle is 100 high, so its centre cannot go below 810, and a
    // press beneath that counts as the end.
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0);
    const engine::Rect content = list.content->transform.WorldRect();
    EXPECT_NEAR(content.y, 760, 1e-3);
}

}  // namespace
