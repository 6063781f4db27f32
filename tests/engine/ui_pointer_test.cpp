// Which widget a press reaches: covering panels, flags, groups, masks and the
// draw order; press/release pairing, touches, drags handed to a list, and
// objects destroyed while pressed.

#include <cmath>
#include <functional>
#include <string>

#include "engine/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;
using ui_test::UiTest;

// The middle of the 1080 by 1920 canvas, where the button, its cover and the tap all meet.
constexpr Vector2 kCenter{540, 960};

// One way to alter the scene around a button at the centre. The setup runs after the button is
// made, so objects it creates are later siblings and draw over the button unless it says
// otherwise.
struct CoverCase {
    const char* name;
    std::function<void(UiTest&, engine::Button&)> setup;
    // Stands for two results at once: whether the tap is reported as taken, and whether the click
    // counter goes to 1.
    bool clicks;
};

class ButtonReachTest : public UiTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(ButtonReachTest, ClicksOnlyWhenReachable) {
    int clicks = 0;
    engine::Button& button = MakeButton(nullptr, "Button", kCenter, clicks);
    GetParam().setup(*this, button);
    harness.Step();
    EXPECT_EQ(harness.TapAt(kCenter), GetParam().clicks);
    EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
}

// A panel drawn after the button (a later sibling), covering it.
engine::Image& Cover(UiTest& t) {
    return t.Panel(nullptr, "Cover", kCenter, {400, 400});
}

const CoverCase kCoverCases[] = {
    {"Uncovered", [](UiTest&, engine::Button&) {}, true},
    {"CoveredByPanel", [](UiTest& t, engine::Button&) { Cover(t); }, false},
    {"CoverIsNoRaycastTarget", [](UiTest& t, engine::Button&) { Cover(t).raycastTarget = false; },
     true},
    {"CoverDisabled", [](UiTest& t, engine::Button&) { Cover(t).SetEnabled(false); }, true},
    {"CoverInGroupNotBlockingRaycasts",
     [](UiTest& t, engine::Button&) {
         // The group sits on the cover itself and lets presses through, although the panel is
         // still a raycast target.
         Cover(t).gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
     },
     true},
    {"ButtonSortedAboveCover",
     [](UiTest& t, engine::Button& b) {
         Cover(t);
         // The cover stays the later sibling, so this shows that a higher sorting order beats
         // sibling order.
         b.targetGraphic->sortingOrder = 5;
     },
     true},
    {"CoverSortedBelowButton",
     [](UiTest& t, engine::Button&) {
         // The same from the other side: the button keeps its order and the cover is pushed below
         // it with -1.
         auto& cover = Cover(t);
         cover.overrideSorting = true;
         cover.sortingOrder = -1;
     },
     true},
    {"NotInteractable", [](UiTest&, engine::Button& b) { b.interactable = false; }, false},
    {"Inactive", [](UiTest&, engine::Button& b) { b.gameObject().SetActive(false); }, false},
    {"ButtonComponentDisabled", [](UiTest&, engine::Button& b) { b.SetEnabled(false); }, false},
    {"ParentGroupNotInteractable",
     [](UiTest& t, engine::Button& b) {
         // The button itself stays interactable; the flag of the group above it is enough to
         // refuse the click.
         auto& parent = t.runtime().CreateObject("Group");
         parent.AddComponent<engine::CanvasGroup>().interactable = false;
         b.gameObject().SetParent(&parent);
     },
     false},
    {"OutsideMask",
     [](UiTest& t, engine::Button& b) {
         // The mask is centred at y 460 and 300 high, so it shows y 310 to 610. The button goes
         // 500 above its centre, back to y 960, where the tap lands on the button but outside the
         // mask.
         auto& mask = t.runtime().CreateObject("Mask");
         mask.transform.localPosition = {kCenter.x, kCenter.y - 500, 0};
         mask.transform.size = {300, 300};
         mask.AddComponent<engine::RectMask>();
         b.gameObject().SetParent(&mask);
         // Set after the reparenting, because the position is relative to the mask.
         b.transform().localPosition = {0, 500, 0};
     },
     false},
    {"InsideMask",
     [](UiTest& t, engine::Button& b) {
         // Here the mask spans y 810 to 1110, so the tap at y 960 falls inside it and the button
         // answers as if unmasked.
         auto& mask = t.runtime().CreateObject("Mask");
         mask.transform.localPosition = {kCenter.x, kCenter.y, 0};
         mask.transform.size = {300, 300};
         mask.AddComponent<engine::RectMask>();
         b.gameObject().SetParent(&mask);
         b.transform().localPosition = {0, 0, 0};
     },
     true},
};

// GoogleTest builds the test names from these, so the case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(UiPointer, ButtonReachTest, ::testing::ValuesIn(kCoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UiPointerTest : public UiTest {};

// A click needs press and release on the same button. B must not click either, though the release
// lands on it.
TEST_F(UiPointerTest, PressOnOneButtonReleaseOnAnotherClicksNothing) {
    int a = 0, b = 0;
    MakeButton(nullptr, "A", {300, 960}, a);
    MakeButton(nullptr, "B", {780, 960}, b);
    Press({300, 960});
    MoveTo({780, 960});
    Release({780, 960});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(runtime().events().lastClickTaken());
}

// The pointer leaves the button by 400 units and comes back. Only the places of press and release
// count here, as no list is present to take the drag over.
TEST_F(UiPointerTest, ReleaseInsideTheSameButtonAfterWanderingClicks) {
    int a = 0;
    MakeButton(nullptr, "A", {300, 960}, a);
    Press({300, 960});
    MoveTo({700, 960});
    Release({320, 970});
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(runtime().events().lastClickTaken());
}

TEST_F(UiPointerTest, ChildWithoutHandlerPassesToTheButtonAbove) {
    int clicks = 0;
    engine::Button& button = MakeButton(nullptr, "Button", kCenter, clicks);
    // The icon is drawn over the button and is hit first. It handles no click, so the press climbs
    // to its parent.
    Panel(&button.gameObject(), "Icon", {0, 0}, {80, 80});
    EXPECT_TRUE(harness.TapAt(kCenter));
    EXPECT_EQ(clicks, 1);
}

// A child button that refuses input behaves like a plain graphic: the press goes on to the nearest
// ancestor that takes it.
TEST_F(UiPointerTest, NonInteractableChildButtonPassesToTheParentButton) {
    int outer = 0, inner = 0;
    engine::Button& parent = MakeButton(nullptr, "Outer", kCenter, outer, {600, 600});
    MakeButton(&parent.gameObject(), "Inner", {0, 0}, inner).interactable = false;
    EXPECT_TRUE(harness.TapAt(kCenter));
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
}

TEST_F(UiPointerTest, PressedLookFollowsThePress) {
    int clicks = 0;
    engine::Button& button = MakeButton(nullptr, "Button", kCenter, clicks);
    button.targetGraphic->color = engine::Color::Rgb(100, 200, 50);
    harness.Step();
    // Taken after a step, so it is the resting look that the later states must return to exactly.
    const engine::Color normal = button.targetGraphic->color;
    Press(kCenter);
    EXPECT_TRUE(button.pressed());
    EXPECT_NE(button.targetGraphic->color, normal);
    Release(kCenter);
    EXPECT_EQ(button.targetGraphic->color, normal);
    button.interactable = false;
    harness.Step();
    // The disabled look is checked by its lower alpha, not by an exact colour, so the tint can be
    // tuned.
    EXPECT_LT(button.targetGraphic->color.a, normal.a);
    button.interactable = true;
    harness.Step();
    EXPECT_EQ(button.targetGraphic->color, normal);
}

// Drives the touch list directly. A step turns Began into Stationary and keeps the touch, so the
// test itself has to set the final phase.
TEST_F(UiPointerTest, TouchesClickLikeTheMouse) {
    int clicks = 0;
    MakeButton(nullptr, "Button", kCenter, clicks);
    auto& in = runtime().input();
    in.touches.push_back({3, kCenter, engine::TouchPhase::Began});
    harness.Step();
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_EQ(in.touches[0].phase, engine::TouchPhase::Stationary);
    harness.Step();
    in.touches[0].phase = engine::TouchPhase::Ended;
    harness.Step();
    EXPECT_EQ(clicks, 1);
    // Began and ended within one frame: still a tap.
    in.touches.push_back({4, kCenter, engine::TouchPhase::Ended});
    harness.Step();
    EXPECT_EQ(clicks, 2);
    // A canceled touch does not click.
    in.touches.push_back({5, kCenter, engine::TouchPhase::Began});
    harness.Step();
    // Index 0 is touch 5, because the touches that ended before were dropped from the list by
    // their steps.
    in.touches[0].phase = engine::TouchPhase::Canceled;
    harness.Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerTest, DestroyingThePressedButtonIsSafe) {
    int clicks = 0;
    engine::Button& button = MakeButton(nullptr, "Button", kCenter, clicks);
    Press(kCenter);
    // The press is still held when its button goes. The step lets the destruction take effect
    // before the release, which then finds nothing to click.
    runtime().Destroy(button.gameObject());
    harness.Step();
    Release(kCenter);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(runtime().events().lastClickTaken());
}

TEST_F(UiPointerTest, DragFromAButtonInAListScrollsTheListWithoutClicking) {
    engine::GameObject& viewport = Place(nullptr, "Viewport", kCenter, {600, 400});
    // The content has no graphic of its own, so this clear image is what a press beside the row
    // lands on. The swipe at the end starts at such a spot.
    viewport.AddComponent<engine::Image>().color = engine::Color::Clear();
    viewport.AddComponent<engine::RectMask>();
    auto& list = viewport.AddComponent<engine::ScrollRect>();
    // The content is 1000 high in a view of 400, which leaves 600 to scroll.
    engine::GameObject& content = Place(&viewport, "Content", {0, 0}, {600, 1000});
    list.content = &content;
    int clicks = 0;
    MakeButton(&content, "Row", {0, 400}, clicks, {600, 120});  // near the content's top
    harness.Step();
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1);
    // Read after the step, since the list has by then moved the content to its top: the content's
    // centre is at y 660, so the row is at 1060, inside the view's 760 to 1160.
    const Vector2 row = runtime().Find("Viewport/Content/Row")->transform.WorldRect().Center();
    ASSERT_TRUE(viewport.transform.WorldRect().Contains(row));

    // A short wobble stays a tap.
    Press(row);
    MoveTo(row + Vector2{0, 5});
    Release(row + Vector2{0, 5});
    EXPECT_EQ(clicks, 1);

    Press(row);
    MoveTo(row + Vector2{0, 100});
    MoveTo(row + Vector2{0, 300});
    Release(row + Vector2{0, 300});
    EXPECT_EQ(clicks, 1);
    // The whole 300 units count, including the part that turned the press into a drag: 1 - 300/600
    // = 0.5. Dragging up moves the content up and the position towards 0.
    EXPECT_NEAR(list.verticalNormalizedPosition(), 1 - 300.0f / 600.0f, 1e-4);

    // Scrolling past the end stops at the bottom.
    harness.Swipe(kCenter, kCenter + Vector2{0, 900}, 0.3f);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0);
    const engine::Rect c = content.transform.WorldRect();
    const engine::Rect v = viewport.transform.WorldRect();
    EXPECT_NEAR(c.y, v.y, 1e-3);  // bottom of the content at the bottom of the view
}

}  // namespace

namespace {

// Two small buttons 6 units apart on a background, hit areas of 132: A's margin
// reaches into B, so the gap is split and B's own face stays B's (greyed too). A panel drawn
// above the buttons covers the part of A's margin below it.
struct MarginCase {
    const char* name;
    Vector2 at;
    const char* expected;  ///< "A", "B" or "" (nothing)
    bool bGreyed = false;  ///< B takes no input
};

// A's face spans x 245 to 355 and y 905 to 1015, its hit area 234 to 366 and 894 to 1026. B's face
// starts at 361. The gap is split at 358: a tap at 357 is 2 from A and 4 from B, one at 359 the
// reverse. At 363 the tap is within A's area but on B's face, which wins even when greyed.
const MarginCase kMarginCases[] = {
    {"OnA", {300, 960}, "A"},
    {"LeftMarginOfA", {300 - 55 - 10, 960}, "A"},
    {"TopMarginOfA", {300, 960 + 55 + 10}, "A"},
    {"CornerOfTheHitArea", {300 - 55 - 10, 960 + 55 + 10}, "A"},
    {"BeyondTheMargin", {300, 960 + 55 + 12}, ""},
    {"BottomMarginOfA", {300, 960 - 55 - 4}, "A"},
    {"MarginCoveredByAPanelAbove", {300, 960 - 55 - 8}, ""},
    {"GapNearerToA", {357, 960}, "A"},
    {"GapNearerToB", {359, 960}, "B"},
    {"OnBInsideTheMarginOfA", {363, 960}, "B"},
    {"RightMarginOfB", {416 + 55 + 10, 960}, "B"},
    {"OnBGreyedInsideTheMarginOfA", {363, 960}, "", true},
};

class HitMarginTest : public UiTest, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(HitMarginTest, ATapInTheMarginPressesTheNearestButton) {
    // The background is what a tap in a margin hits directly. Being drawn below the buttons, it
    // does not keep the margin from working.
    Panel(nullptr, "Background", kCenter, {1080, 1920});
    int a = 0, b = 0;
    MakeButton(nullptr, "A", {300, 960}, a, {110, 110});
    MakeButton(nullptr, "B", {300 + 110 + 6, 960}, b, {110, 110}).interactable =
        !GetParam().bGreyed;
    // Spans y 0 to 899, so it covers the lowest 5 units of A's hit area: a tap at 901 still
    // reaches A, one at 897 does not.
    Panel(nullptr, "Above", {540, 449.5f}, {1080, 899});
    // Adds (132 - 110) / 2 = 11 units on every side of a face.
    runtime().events().minHitSize = 132;
    harness.Step();
    const std::string expected = GetParam().expected;
    EXPECT_EQ(harness.TapAt(GetParam().at), !expected.empty());
    EXPECT_EQ(a, expected == "A" ? 1 : 0);
    EXPECT_EQ(b, expected == "B" ? 1 : 0);
    // Without hit areas only the faces take taps.
    runtime().events().minHitSize = 0;
    // 55 is half of the 110 face, so this asks whether the tap lies on the face itself.
    const bool onAFace =
        std::abs(GetParam().at.x - 300) <= 55 && std::abs(GetParam().at.y - 960) <= 55;
    const bool onBFace =
        std::abs(GetParam().at.x - 416) <= 55 && std::abs(GetParam().at.y - 960) <= 55;
    EXPECT_EQ(harness.TapAt(GetParam().at), onAFace || (onBFace && !GetParam().bGreyed));
}

INSTANTIATE_TEST_SUITE_P(UiPointer, HitMarginTest, ::testing::ValuesIn(kMarginCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(UiPointerTest, AHitAreaAtTheScreensEdgeIsMovedOntoTheScreen) {
    int clicks = 0;
    MakeButton(nullptr, "Corner", {50, 1870}, clicks, {100, 100});
    runtime().events().minHitSize = 132;
    harness.Step();
    // The face spans 0..100 on x and 1820..1920 on y; its hit area 0..132 and 1788..1920.
    EXPECT_TRUE(harness.TapAt({125, 1795}));
    EXPECT_FALSE(harness.TapAt({135, 1870}));
    EXPECT_FALSE(harness.TapAt({50, 1785}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(UiPointerTest, HitPaddingFillsTheGapBetweenNeighboursHalfway) {
    int a = 0, b = 0;
    engine::Button& left = MakeButton(nullptr, "A", {300, 960}, a, {200, 200});
    engine::Button& right = MakeButton(nullptr, "B", {540, 960}, b, {200, 200});
    harness.Step();
    // The gap runs from 400 to 440 on x.
    EXPECT_FALSE(harness.TapAt({415, 960}));
    // With 40 on each side both areas fill the whole gap, and it is split at x 420: 415 goes to A
    // and 425 to B.
    left.targetGraphic->hitPadding = 40;
    right.targetGraphic->hitPadding = 40;
    EXPECT_TRUE(harness.TapAt({415, 960}));
    EXPECT_TRUE(harness.TapAt({425, 1055}));
    // Away from the neighbour the padding applies in full: the face ends at y 1060 and the padded
    // area at 1100, so 1095 hits and 1105 misses.
    EXPECT_TRUE(harness.TapAt({300, 1095}));
    EXPECT_FALSE(harness.TapAt({300, 1105}));
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

}  // namespace
