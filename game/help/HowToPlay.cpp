/*
 * Shows the game's rules as a modal panel of illustrated pages, and adds the round "?" button that
 * opens it. Open builds all the pages at once, inactive, and then ShowPage activates one and
 * brings the dots, the page number and the arrow buttons into line with it. Activating a page
 * enables its HelpPicture, which resets the illustration and plays it from the beginning;
 * deactivating the page stops it. Buttons, arrow keys and swipes all go through Next and Previous.
 * Close destroys the panel and then calls OnClosed, once at most.
 */
#include "help/HowToPlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/Character.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LedScript.h"
#include "ui/ModalLayer.h"
#include "ui/Style.h"
#include "wheels/SectorShape.h"
#include "wheels/WheelBuilder.h"
#include "wheels/WheelRim.h"

namespace Vortanas {
namespace {

using namespace ui_style;

// The two heights are centres within a page. The picture, 520 high at 250, spans -10 to 510, and
// the text, 470 high at -255, spans -490 to -20, so a change to one has to leave room for the
// other.
constexpr engine::Vector2 kPanelSize{1000, 1580};
constexpr float kPictureY = 250;
constexpr float kTextY = -255;

/// Plays a page's picture from its start each time the page is shown.
class HelpPicture : public engine::Component {
public:
    enum class Kind { Board, Wheel, Lamps, Still };
    Kind kind = Kind::Still;
    std::vector<engine::GameObject*> Letters;   ///< board letters, opened in turn
    std::vector<QV_Vortana::LedScript*> Lamps;  ///< lit in turn
    std::vector<std::string> LampLetters;       ///< shown by the lamps as they light
    engine::GameObject* Wheel = nullptr;        ///< turned to TargetAngle
    float TargetAngle = 0;
    engine::Text* WheelDisplay = nullptr;  ///< shows DisplayText once the wheel stops
    std::string DisplayText;
    engine::GameObject* CardBack = nullptr;  ///< the final card, turned after the lamps
    engine::GameObject* CardFace = nullptr;

protected:
    // Puts each part back to its opening state before Play starts, so a page that is left halfway
    // and shown again does not begin with letters open or lamps lit.
    void OnEnable() override {
        for (engine::GameObject* letter : Letters)
            letter->SetActive(false);
        for (QV_Vortana::LedScript* lamp : Lamps) {
            lamp->TurnOff();
            lamp->SetText("");
        }
        if (Wheel != nullptr)
            Wheel->transform.localRotation = 0;
        if (WheelDisplay != nullptr)
            WheelDisplay->text = "";
        // AddCard sets both sides together, so testing the back is enough for the face too.
        if (CardBack != nullptr) {
            CardBack->SetActive(true);
            CardFace->SetActive(false);
        }
        StartCoroutine(Play());
    }
    // Without this, a Play cut off by turning the page could run on beside the new one when the
    // page comes back.
    void OnDisable() override { StopAllCoroutines(); }

private:
    // Runs the stages in a fixed order: letters, wheel, lamps, card. A stage whose list is empty
    // or whose pointer is null is skipped, so one picture can combine several, as the final round
    // does with lamps and then a card, and a still picture does nothing after the first wait.
    engine::Routine Play() {
        co_await engine::WaitSeconds{0.4f};
        // The eight letters of the sample word open 0.45 s apart, the first at 0.4 s and the last
        // at about 3.55 s.
        for (engine::GameObject* letter : Letters) {
            letter->SetActive(true);
            co_await engine::WaitSeconds{0.45f};
        }
        if (Wheel != nullptr) {
            constexpr float kTurn = 2.4f;
            for (float t = 0; t < kTurn; t += deltaTime()) {
                const float f = t / kTurn;
                // A cubic ease-out: the wheel starts fast and slows to a stop. Halfway through the
                // time, f = 0.5 gives 1 - 0.125 = 0.875, so a turn of 750 degrees has already
                // reached 656.25.
                Wheel->transform.localRotation = TargetAngle * (1 - (1 - f) * (1 - f) * (1 - f));
                co_await engine::NextFrame{};
            }
            // The loop ends as soon as t reaches kTurn, so its last frame falls a little short of
            // the target; this sets the exact angle before the result is shown.
            Wheel->transform.localRotation = TargetAngle;
            if (WheelDisplay != nullptr)
                WheelDisplay->text = DisplayText;
        }
        for (std::size_t i = 0; i < Lamps.size(); ++i) {
            Lamps[i]->TurnOn();
            // Lamps that carry an icon have no letters, so LampLetters can be shorter than Lamps.
            if (i < LampLetters.size())
                Lamps[i]->SetText(LampLetters[i]);
            co_await engine::WaitSeconds{0.35f};
        }
        if (CardBack != nullptr) {
            // Comes on top of the wait after the last lamp, so the card turns 0.85 s after that
            // lamp lights.
            co_await engine::WaitSeconds{0.5f};
            CardBack->SetActive(false);
            CardFace->SetActive(true);
        }
    }
};

struct PageText {
    const char* heading;
    const char* body;
};

// Indexed by page number, which is also cast to HelpPage to choose the picture. The order here
// must therefore follow the values of HelpPage, or a text would appear under another page's
// picture.
constexpr std::array<PageText, HELP_PAGE_COUNT> kPages{{
    {"Ο γύρος",
     "Γύρνα τον τροχό και διάλεξε ένα σύμφωνο: κερδίζεις το ποσό του τομέα για κάθε πλακίδιο "
     "που ανοίγει. Τα φωνήεντα αγοράζονται με πόντους του γύρου. Ξέρεις τη φράση; Πάτησε «Λύσε "
     "τον γρίφο» και γράψ' τη."},
    {"Τομείς και κάρτες",
     "Ο τροχός σταματά σε ποσό ή σε ειδικό τομέα: η Χρεωκοπία σβήνει τους πόντους του γύρου και "
     "το «Χάνεις τη σειρά σου» σε σταματά, ενώ η Δεύτερη ευκαιρία, οι Διπλοί πόντοι, το "
     "Τζάκποτ και ο Μπαλαντέρ βοηθούν. Η κάρτα μυστηρίου κρύβει έκπληξη."},
    {"Οι ενισχύσεις",
     "Μετά από κάθε λυμένο γρίφο γυρίζεις τον τροχό των ενισχύσεων: διπλοί ή τριπλοί πόντοι, "
     "δεύτερη ευκαιρία, ένα σύμφωνο ή ένα φωνήεν ανοιχτό από την αρχή, κι άλλες στροφές. Τα "
     "λαμπάκια δείχνουν τι κέρδισες· με διαμάντια ή ένα βίντεο παίρνεις περισσότερα."},
    {"Ο τελικός γύρος",
     "Κάθε πέμπτος γύρος είναι τελικός: ο τροχός διαλέγει μία από 24 κάρτες. Τα Σ Τ Λ Π Α "
     "ανάβουν και ανοίγουν στον πίνακα· διαλέγεις τρία σύμφωνα κι ένα φωνήεν και έχεις 60 "
     "δευτερόλεπτα για τη λύση. Αν βρεις τη φράση, το έπαθλο της κάρτας είναι δικό σου."},
    {"Οικογενειακό παιχνίδι",
     "Ένας έως τέσσερις παίκτες παίζουν με τη σειρά στην ίδια συσκευή. Σε μια θέση μπορεί να "
     "καθίσει παίκτης του υπολογιστή· τα αστέρια δείχνουν το επίπεδό του, από 1 έως 5. Μετά "
     "τον τελευταίο γρίφο ο καλύτερος παίζει μόνος τον τελικό γύρο."},
    {"Τουρνουά και πόλεις",
     "Δεκαέξι παίκτες, οκτώ αγώνες: νικά όποιος φτάσει πρώτος τις τρεις νίκες, ώσπου να μείνει "
     "ένας πρωταθλητής. Αν είσαι εσύ, παίρνεις το τρόπαιο της πόλης και ανοίγει η επόμενη: "
     "Αθήνα, Παρίσι, Κάιρο, Σίδνεϋ, Λονδίνο."},
}};

engine::Image& AddSprite(engine::GameObject& parent, const std::string& name, const char* sprite,
                         engine::Vector2 size, engine::Vector3 position) {
    return WheelBuilder::AddSprite(parent, name, sprite, size, position);
}

/// A row of board tiles spelling `word`; the letters start hidden.
void AddBoard(engine::GameObject& picture, HelpPicture& play, const std::string& word) {
    // Split by character, not by byte: a Greek letter takes two bytes in UTF-8, so the eight
    // letters of ΚΑΛΗΜΕΡΑ are 16 bytes but must give eight tiles.
    const auto letters = engine::utf8::Chars(word);
    constexpr float kTile = 92;
    constexpr float kGap = 10;
    // One gap fewer than tiles: eight letters give 8 * 102 - 10 = 806. The panel behind them is
    // then 866 wide, which fits the picture frame of 920.
    const float width = static_cast<float>(letters.size()) * (kTile + kGap) - kGap;
    AddPanel(picture, "Board", {width + 60, kTile * 1.3f + 60}, kDeepBlue, 24, 6, kGold)
        .raycastTarget = false;
    // The order the letters open: the consonants first, then the vowels.
    std::vector<engine::GameObject*> consonants;
    std::vector<engine::GameObject*> vowels;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        engine::Image& face =
            AddImage(picture, "Tile" + std::to_string(i), {kTile, kTile * 1.3f}, kTileBlue, 10);
        face.borderWidth = 4;
        face.borderColor = engine::Color::White();
        face.raycastTarget = false;
        // Centres the row on the picture: with eight tiles the first lies at x = -357 and the last
        // at 357.
        face.transform().localPosition = {
            -width / 2 + kTile / 2 + static_cast<float>(i) * (kTile + kGap), 0, 0};
        AddImage(face.gameObject(), "Top", {kTile - 8, 16}, kTilePink, 6)
            .transform()
            .localPosition = {0, kTile * 0.65f - 12, 0};
        // The open side is a white child laid over the blue tile, with the letter as its own
        // child. Switching this one object on or off therefore turns the whole tile between closed
        // and open.
        engine::Image& open =
            AddImage(face.gameObject(), "Open", {kTile, kTile * 1.3f}, engine::Color::White(), 10);
        open.raycastTarget = false;
        AddText(open.gameObject(), "Letter", letters[i], {kTile, kTile}, 70, kDeepBlue, true);
        const bool vowel = Character::IsGreekVowel(letters[i]);
        (vowel ? vowels : consonants).push_back(&open.gameObject());
    }
    // Tiles are laid out from left to right, but they open in this order: for ΚΑΛΗΜΕΡΑ first Κ Λ Μ
    // Ρ, then Α Η Ε Α.
    play.Letters = consonants;
    play.Letters.insert(play.Letters.end(), vowels.begin(), vowels.end());
    play.kind = HelpPicture::Kind::Board;
}

/// A small wheel of twelve sectors that turns to its bankrupt sector.
void AddWheel(engine::GameObject& picture, HelpPicture& play) {
    constexpr int kSectors = 12;
    constexpr float kRadius = 200;
    constexpr engine::Color kColors[] = {
        engine::Color::Rgb(229, 45, 52),  engine::Color::Rgb(255, 140, 20),
        engine::Color::Rgb(38, 176, 92),  engine::Color::Rgb(0, 168, 214),
        engine::Color::Rgb(232, 72, 170), engine::Color::Rgb(122, 76, 220),
    };
    // The amounts and icons are parallel tables: a sector with an icon has an empty amount at the
    // same index, and one with an amount has a null icon.
    constexpr const char* kAmounts[kSectors] = {"500", "", "300", "800", "", "200",
                                                "600", "", "400", "900", "", "700"};
    constexpr const char* kIcons[kSectors] = {
        nullptr, "Sector-Bankrupt",    nullptr, nullptr, "Sector-DoubleScore",  nullptr,
        nullptr, "Sector-MysteryCard", nullptr, nullptr, "Sector-SecondChance", nullptr};
    engine::GameObject& root = picture.CreateChild("Wheel");
    root.transform.localPosition = {-170, -10, 0};
    root.transform.size = {2 * kRadius + 40, 2 * kRadius + 40};
    // Sectors and rim hang from this inner object, while the hub and the pointer hang from the
    // root. Turning the body alone leaves the pointer standing still.
    engine::GameObject& body = root.CreateChild("Body");
    body.transform.size = root.transform.size;
    for (int i = 0; i < kSectors; ++i) {
        SectorShape& shape = WheelBuilder::AddSector(body, i, kSectors, kRadius);
        // Six colours repeat over twelve sectors, so sectors 0 and 6 match but neighbours differ,
        // also where sector 11 meets sector 0.
        shape.color = kColors[static_cast<std::size_t>(i) % std::size(kColors)];
        engine::GameObject& sector = shape.gameObject();
        if (kIcons[i] != nullptr) {
            AddSprite(sector, "Icon", kIcons[i], {62, 62}, {0, kRadius - 50, 0});
        } else {
            // One digit under the other from the rim inwards, as on the game's wheel.
            const auto digits = engine::utf8::Chars(kAmounts[i]);
            for (std::size_t k = 0; k < digits.size(); ++k) {
                engine::Text& digit = AddLabel(sector, "Digit" + std::to_string(k), digits[k],
                                               {40, 36}, 32, engine::Color::White());
                // The digits of "500" are placed at 170, 140 and 110 from the centre.
                digit.transform().localPosition = {0, kRadius - 30 - 30 * static_cast<float>(k), 0};
                digit.style.outline = 2;
                digit.style.outlineColor = engine::Color::Rgb(20, 16, 50, 150);
            }
        }
    }
    engine::GameObject& rim = body.CreateChild("Rim");
    rim.transform.size = body.transform.size;
    WheelBuilder::AddRim(rim, WheelRim::Part::Front, kRadius, 18, kSectors, 40);
    AddSprite(root, "Hub", "Wheel-Hub", {100, 100}, {});
    AddSprite(root, "Pointer", "Wheel-Pointer", {50, 64}, {0, kRadius + 26, 0});

    engine::Image& plate = AddPanel(picture, "Display", {330, 110}, kDeepBlue, 40, 5, kGold);
    plate.raycastTarget = false;
    plate.transform().localPosition = {250, 0, 0};
    play.WheelDisplay = &AddLabel(plate.gameObject(), "Text", "", {300, 80}, 46, kGold);
    play.DisplayText = "Χρεωκοπία";
    // Play turns this object to 750 degrees, which is two full turns plus one sector of 30.
    play.Wheel = &body;
    // Sector 1 (bankrupt) sits one step clockwise of the pointer: two turns and a step back.
    play.TargetAngle = 2 * 360.0f + 360.0f / kSectors;
    play.kind = HelpPicture::Kind::Wheel;
}

/// Lamps over `icons`, lit in turn.
void AddLamps(engine::GameObject& picture, HelpPicture& play, const std::vector<std::string>& marks,
              bool icons, float y, float size) {
    const float step = size + 24;
    // Spreads the lamps evenly about the middle: five lamps of size 150 have a step of 174 and run
    // from x = -348 to 348.
    const float left = -step * static_cast<float>(marks.size() - 1) / 2;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        engine::GameObject& object = picture.CreateChild("Lamp" + std::to_string(i));
        object.transform.localPosition = {left + step * static_cast<float>(i), y, 0};
        auto& lamp = QV_Vortana::LedScript::Build(
            object, {size, size}, icons ? "Lamp-On" : "Led-On", icons ? "Lamp-Off" : "Led-Off");
        // A mark is a sprite name when icons is set and is drawn at once. Otherwise it is a
        // letter, kept aside so that the lamp stays blank until Play lights it; letters and lamps
        // are added in the same order, as Play pairs them by index.
        if (icons)
            AddSprite(object, "Icon", marks[i].c_str(), {size * 0.6f, size * 0.6f}, {});
        else
            play.LampLetters.push_back(marks[i]);
        play.Lamps.push_back(&lamp);
    }
    play.kind = HelpPicture::Kind::Lamps;
}

/// The final wheel's card, face down until the lamps are lit.
void AddCard(engine::GameObject& picture, HelpPicture& play, engine::Vector3 position) {
    // Both sides lie in the same place; OnEnable and Play make sure that only one of them shows at
    // a time.
    play.CardBack =
        &AddSprite(picture, "CardBack", "Bonus-Back", {320, 200}, position).gameObject();
    play.CardFace = &AddSprite(picture, "CardFace", "Bonus7", {320, 200}, position).gameObject();
}

void BuildPicture(engine::GameObject& picture, HelpPage page) {
    auto& play = picture.AddComponent<HelpPicture>();
    switch (page) {
        case HelpPage::Round:
            AddBoard(picture, play, "ΚΑΛΗΜΕΡΑ");
            break;
        case HelpPage::Sectors:
            AddWheel(picture, play);
            break;
        case HelpPage::Boosters:
            AddLamps(picture, play,
                     {"Booster-DoubleScore", "Booster-SecondChance", "Booster-Consonant",
                      "Booster-Vowel", "Booster-Spin"},
                     true, 0, 150);
            break;
        case HelpPage::FinalRound:
            // The lamps, 110 high at y = -120, end at -65, and the card above them, 200 high at y
            // = 100, starts at 0, so they do not overlap. Play lights the five lamps before it
            // turns the card.
            AddLamps(picture, play, {"Σ", "Τ", "Λ", "Π", "Α"}, false, -120, 110);
            AddCard(picture, play, {0, 100, 0});
            break;
        // Nothing is handed to the HelpPicture here, so this page stays still. The fourth seat, at
        // x = 330, stands for the computer player: it alone has the pink border, and the stars and
        // the caption are placed beneath it. The braces keep the local array out of reach of the
        // next case label, which may not jump over its initialisation.
        case HelpPage::Family: {
            const char* avatars[] = {"BAvatar-3", "BAvatar-12", "BAvatar-7", "BAvatar-21"};
            for (int i = 0; i < 4; ++i) {
                const engine::Vector3 at{-330.0f + 220.0f * static_cast<float>(i), 40, 0};
                AddPanel(picture, "Seat" + std::to_string(i), {190, 190}, kTileBlue, 30, 5,
                         i == 3 ? kTilePink : kGold)
                    .transform()
                    .localPosition = at;
                AddSprite(picture, "Avatar" + std::to_string(i), avatars[i], {160, 160}, at);
            }
            AddSprite(picture, "Stars", "Stars-4", {190, 44}, {330, -100, 0});
            AddLabel(picture, "Computer", "Υπολογιστής", {220, 50}, 34, kTilePink)
                .transform()
                .localPosition = {330, -160, 0};
            break;
        }
        case HelpPage::Tournaments: {
            const char* trophies[] = {"Trophy-Athens", "Trophy-Paris", "Trophy-Kairo",
                                      "Trophy-Sydney", "Trophy-London"};
            const char* cities[] = {"Αθήνα", "Παρίσι", "Κάιρο", "Σίδνεϋ", "Λονδίνο"};
            for (int i = 0; i < 5; ++i) {
                // Five columns 180 apart, from -360 to 360; pictures 170 wide leave 10 between
                // them.
                const float x = -360.0f + 180.0f * static_cast<float>(i);
                AddSprite(picture, "Trophy" + std::to_string(i), trophies[i], {170, 220},
                          {x, 40, 0});
                AddLabel(picture, "City" + std::to_string(i), cities[i], {170, 50}, 34, kGold)
                    .transform()
                    .localPosition = {x, -110, 0};
            }
            break;
        }
    }
}

}  // namespace

HowToPlay& HowToPlay::Open(engine::GameObject& canvas, HelpPage first) {
    engine::Runtime& runtime = canvas.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());
    // Filled in by the builder below and used right after Instantiate returns, so the builder has
    // to run within that call; its capture by reference relies on the same.
    HowToPlay* built = nullptr;
    runtime.Instantiate(
        [&built, w, h](engine::GameObject& root) {
            auto& help = root.AddComponent<HowToPlay>();
            built = &help;
            // Must come before the next line, which takes the FocusScope from the root without a
            // null check.
            ModalLayer::Build(root, {w, h});
            root.GetComponent<engine::FocusScope>()->arrowsAcross = false;  // Left/Right turn pages
            engine::Image& panel = AddPanel(root, "Panel", kPanelSize, kPanelBlue, 48, 10, kGold);
            engine::GameObject& body = panel.gameObject();
            AddLabel(body, "Title", "ΠΩΣ ΠΑΙΖΕΤΑΙ", {900, 110}, 84, kGold)
                .transform()
                .localPosition = {0, 680, 0};
            for (int i = 0; i < HELP_PAGE_COUNT; ++i) {
                const PageText& text = kPages[static_cast<std::size_t>(i)];
                engine::GameObject& page = body.CreateChild("Page" + std::to_string(i));
                AddLabel(page, "Heading", text.heading, {900, 90}, 64, engine::Color::White())
                    .transform()
                    .localPosition = {0, 560, 0};
                engine::Image& frame =
                    AddPanel(page, "Picture", {920, 520}, kDeepBlue, 36, 4, kGold.WithAlpha(0.6f));
                frame.raycastTarget = false;
                frame.transform().localPosition = {0, kPictureY, 0};
                BuildPicture(frame.gameObject(), static_cast<HelpPage>(i));
                engine::Text& words =
                    AddText(page, "Text", text.body, {900, 470}, 48, engine::Color::White());
                words.transform().localPosition = {0, kTextY, 0};
                // Pages start inactive so that ShowPage decides which one is enabled, and with it
                // which picture plays.
                page.SetActive(false);
                help.Pages.push_back(&page);
            }
            engine::GameObject& dots = body.CreateChild("Dots");
            dots.transform.localPosition = {0, -535, 0};
            for (int i = 0; i < HELP_PAGE_COUNT; ++i) {
                engine::Image& dot =
                    AddImage(dots, "Dot" + std::to_string(i), {26, 26}, engine::Color::White(), 13);
                dot.raycastTarget = false;
                // Dividing by 2.0f keeps the half step that an even number of dots needs: with
                // six, the first is at (0 - 2.5) * 52 = -130 and the last at 130.
                dot.transform().localPosition = {
                    (static_cast<float>(i) - (HELP_PAGE_COUNT - 1) / 2.0f) * 52, 0, 0};
                help.Dots.push_back(&dot);
            }
            help.PageLabel = &AddLabel(body, "PageLabel", "", {200, 50}, 38,
                                       engine::Color::White().WithAlpha(0.8f));
            help.PageLabel->transform().localPosition = {0, -585, 0};

            help.PreviousButton = &AddButton(body, "PreviousButton", "◀", {200, 140});
            help.PreviousButton->transform().localPosition = {-360, -690, 0};
            help.NextButton = &AddButton(body, "NextButton", "▶", {200, 140});
            help.NextButton->transform().localPosition = {360, -690, 0};
            engine::Button& close = AddButton(body, "CloseHelpButton", "ΚΛΕΙΣΙΜΟ", {440, 140});
            close.transform().localPosition = {0, -690, 0};
            for (engine::Button* button : {help.PreviousButton, help.NextButton, &close})
                SetFontSize(Caption(*button), 56);
            close.gameObject().AddComponent<engine::BackButton>();
            // The listeners hold a reference to the component on the panel's root. The buttons are
            // descendants of that root, so they go when the panel is destroyed.
            help.PreviousButton->AddListener([&help] { help.Previous(); });
            help.NextButton->AddListener([&help] { help.Next(); });
            close.AddListener([&help] { help.Close(); });
        },
        PANEL_NAME, &canvas, {w / 2, h / 2, 0});
    // Called only after the builder has filled Pages and Dots and created the label and buttons
    // that ShowPage updates.
    built->ShowPage(static_cast<int>(first));
    return *built;
}

engine::Button& HowToPlay::AddHelpButton(engine::GameObject& canvas, HelpPage page,
                                         engine::Text* title) {
    constexpr float kSize = 120;
    constexpr float kMargin = 24;
    // The button sits 24 from the top and right edges of the canvas: at a width of 1080 its centre
    // is at x = 996.
    const float x = canvas.transform.size.x - kSize / 2 - kMargin;
    engine::Button& button = AddButton(canvas, "HelpButton", "?", {kSize, kSize});
    button.transform().localPosition = {x, canvas.transform.size.y - kSize / 2 - kMargin, 0};
    if (title != nullptr) {
        engine::Transform& t = title->transform();
        const float right = x - kSize / 2 - kMargin;
        // The title's right end moves to 24 before the button, and its left end to the mirrored
        // distance, unless the title already starts further in. On a canvas 1080 wide, right is
        // 912 and the mirror is 168: a title 900 wide centred at 540 shrinks to 744 and stays
        // centred, while one 600 wide keeps its left edge at 240 and becomes 672 wide, centred at
        // 576. The title's position must be in the canvas's coordinates.
        const float left =
            std::max(canvas.transform.size.x - right, t.localPosition.x - t.size.x / 2);
        t.size.x = right - left;
        t.localPosition.x = (left + right) / 2;
    }
    auto* face = button.gameObject().GetComponent<engine::Image>();
    // Half of the button's size of 120, which makes the square a circle.
    face->cornerRadius = 60;
    SetFontSize(Caption(button), 72);
    // The listener keeps this pointer for later clicks, so the canvas must live as long as the
    // button.
    engine::GameObject* target = &canvas;
    button.AddListener([target, page] { Open(*target, page); });
    return button;
}

void HowToPlay::ShowPage(int index) {
    // An index out of range goes to the nearest page: with six pages, 9 becomes 5 and -1 becomes
    // 0. Pages must not be empty, since the upper bound would then fall below the lower one.
    page_ = std::clamp(index, 0, static_cast<int>(Pages.size()) - 1);
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        const bool shown = static_cast<int>(i) == page_;
        // A page already in the right state is left alone, so showing the current page again does
        // not restart its picture.
        if (Pages[i]->activeSelf() != shown)
            Pages[i]->SetActive(shown);
    }
    for (std::size_t i = 0; i < Dots.size(); ++i)
        Dots[i]->color =
            static_cast<int>(i) == page_ ? kGold : engine::Color::White().WithAlpha(0.4f);
    if (PageLabel != nullptr)
        PageLabel->text = std::to_string(page_ + 1) + " / " + std::to_string(Pages.size());
    // The arrow that leads nowhere is greyed: the left one on the first page, the right one on the
    // last, and both if there is a single page.
    if (PreviousButton != nullptr)
        SetGreyed(*PreviousButton, page_ == 0);
    if (NextButton != nullptr)
        SetGreyed(*NextButton, page_ + 1 == static_cast<int>(Pages.size()));
}

void HowToPlay::Close() {
    // A second call, for example from another click before the object is gone, must neither
    // destroy it again nor report the closing twice.
    if (closed_)
        return;
    closed_ = true;
    runtime().Destroy(gameObject());
    if (OnClosed)
        OnClosed();
}

void HowToPlay::Update() {
    const engine::InputState& input = runtime().input();
    // At most one page is turned by the keys in a frame; if both go down together, Right wins.
    if (input.KeyDown(engine::Key::Right))
        Next();
    else if (input.KeyDown(engine::Key::Left))
        Previous();
    if (input.pointerPressed) {
        pressing_ = true;
        pressStart_ = input.pointerPosition;
    }
    // A release counts only after a press seen by this panel, so letting go of a press made before
    // it opened turns no page.
    if (pressing_ && input.pointerReleased) {
        pressing_ = false;
        // Only the horizontal distance from press to release matters. Dragging left from x = 700
        // to 400 gives dx = -300 and moves on to the next page, provided that reaches
        // SWIPE_DISTANCE; a shorter move, such as a tap on a button, is ignored here.
        const float dx = input.pointerPosition.x - pressStart_.x;
        if (std::abs(dx) >= SWIPE_DISTANCE)
            dx < 0 ? Next() : Previous();
    }
}

}  // namespace Vortanas
