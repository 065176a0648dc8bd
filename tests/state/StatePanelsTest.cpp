/*
 * Runs a model for fractions of a second, checks which panels it opened and answers them by
 * calling their tap methods directly. Start lays out the record, texts, stage table and shared
 * pasteboard before the model starts, then hands OrloTool a bare prefab and a root; an open panel
 * is a child of that root. A chosen quit is seen as a log line, so the test carries on after it.
 * The WhatsNew tests share that start but bring their own prefab and look below the HUD object.
 * Panels, texts, input, plug-in and back-key flag are global state, so they are put back after
 * use.
 */
#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/SpriteText.h"
#include "game/native/DesktopNativePlugin.h"
#include "game/native/OrloPlugin.h"
#include "game/native/SavePasteboard.h"
#include "game/play/PlayScene.h"
#include "game/state/WhatsNewContainerScript.h"
#include "game/state/WhatsNewPanelScript.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "tests/state/StateFixture.h"

namespace {

using game::GameModel;
using game::OrloTool;
using game::PanelScript;

// The what's-new title is text 146 with {version} replaced by the game version, and its
// description is text 147 followed by the stage title. Changing either row, or the Candy Shop
// title below, changes the strings the version test expects.
const char* kTexts =
    "id,note,English\n"
    "131,,Quit game?\n132,,Really?\n135,,Import\n136,,Import it?\n137,,Don't ask\n"
    "138,,Imported\n139,,Restart\n146,,What's new in {version}\n147,,New weapons and:\n";
const char* kStages =
    "stageID,title,note,state,reqLevel,costCoins,costDiamonds,costSpeedUp,reqStage,reqWeapons,findableParts,minutes\n"
    "CandyShop,Candy Shop,,Available,20,0,0,0,Classroom,,,0\n";

/// A model with the panel prefabs set up the way the HUD does, and recording answers.
class StatePanels : public state_test::StateFixture {
protected:
    // The sink's lambda captures this and writes quits_, so it has to be removed while the fixture
    // still exists; a later quit line would otherwise write to a dead object.
    ~StatePanels() override {
        OrloTool::ResetPanels();
        game::Localization::Clear();
        engine::Input::Reset();
        game::OrloPlugin::Install(nullptr);
        engine::Log::RemoveSink(quitSink_);
    }

    // The record goes into slot 0 before StartModel, because the model takes its level and last
    // version from there. Without a record the model begins afresh. On return the panels are set
    // up but the test has yet to run its own frames, which leaves room to swap the pasteboard or
    // assign a prefab first.
    GameModel& Start(const game::SaveFile* record = nullptr) {
        if (record != nullptr) WriteSlot(0, record->Serialise());
        game::Localization::Clear();
        game::Localization::LoadTable(kTexts);
        UseTables({{"tables/stages", kStages}});
        // The other edition's saves come from the shared pasteboard, read through the plug-in.
        game::OrloPlugin::Install(std::make_unique<game::DesktopNativePlugin>(
            engine::Services::Folders(), engine::Services::Files(), [](const std::string&, const std::string&) {}));
        // With regularSaves_ off this still replaces the item, with no entries, so saves put there
        // by an earlier round of the same test cannot trigger an offer.
        PutRegularSaves(regularSaves_ ? ValidSlots() : Slots{});
        // Start may run several times in one test. Dropping the previous sink first keeps one quit
        // line from being counted twice.
        engine::Log::RemoveSink(quitSink_);
        quitSink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
            if (line.message == "quit chosen") ++quits_;
        });
        GameModel& model = StartModel();
        // One bare prefab stands in for every kind of panel, so tests tell panels apart by order,
        // delegates and closeOnAnswer rather than by looks.
        panelPrefab_ = &scene_->CreatePrefab("Panel");
        panelPrefab_->AddComponent<PanelScript>();
        panelRoot_ = &engine::GameObject::Create("PanelRoot");
        interfaceRoot_ = &engine::GameObject::Create(std::string(game::PlayScene::kHudObjectName));
        OrloTool::InitPanels(panelPrefab_, panelPrefab_, panelPrefab_, panelRoot_, panelPrefab_);
        return model;
    }

    /// The panels open under the root, newest last.
    std::vector<PanelScript*> OpenPanels() const {
        std::vector<PanelScript*> panels;
        for (engine::Transform* child : panelRoot_->transform().children()) {
            // An answered panel can remain a child of the root until the frame ends, merely marked
            // for destruction. Without the second check it would still count as open.
            if (auto* panel = child->gameObject().GetComponent<PanelScript>(); panel && !child->gameObject().IsMarkedForDestroy()) {
                panels.push_back(panel);
            }
        }
        return panels;
    }

    using Slots = std::array<std::optional<std::vector<std::uint8_t>>, 3>;
    // Save counts 4, 5 and 6 make the third slot the newest, which is the one an accepted import
    // must bring up.
    static Slots ValidSlots() { return {RecordWithCount(4), RecordWithCount(5), RecordWithCount(6)}; }
    /// What the other edition left on the shared pasteboard (missing slots left out).
    void PutRegularSaves(const Slots& slots) const {
        std::vector<game::SavePasteboard::Entry> entries;
        // Slot i is stored under type i, so a gap does not shift the others: with slot 1 empty,
        // slots 0 and 2 keep their own types.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i]) entries.emplace_back(game::DesktopNativePlugin::kPasteboardTypes[i], *slots[i]);
        }
        game::SavePasteboard(engine::Services::Folders().Shared(), game::DesktopNativePlugin::kPasteboardName)
            .ReplaceItem(entries);
    }

    // Read inside Start, so a test has to set it before starting the model.
    bool regularSaves_ = true;
    int quits_ = 0;
    int quitSink_ = -1;
    engine::GameObject* panelPrefab_ = nullptr;
    engine::GameObject* panelRoot_ = nullptr;
    engine::GameObject* interfaceRoot_ = nullptr;
};

TEST_F(StatePanels, TheImportIsOfferedOnlyBelowLevelEightInThisEditionWhenSavesExist) {
    struct Case {
        const char* what;
        int level;
        bool ratedR, savesExist;
        bool offered, offerKept;
    };
    // Levels 7 and 8 sit on either side of the limit. offerKept is the flag's value after the
    // first frames: with an empty pasteboard it stays true although no panel opened, while at
    // level 8 or in the regular edition it is false.
    const Case cases[] = {
        {"offered", 7, true, true, true, true},
        {"nothing to import yet: asked again next time", 1, true, false, false, true},
        {"level 8", 8, true, true, false, false},
        {"the regular edition", 1, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameModel::isRatedR = c.ratedR;
        regularSaves_ = c.savesExist;
        game::SaveFile record;
        record.saveCount = 3;
        record.level = c.level;
        GameModel& model = Start(&record);
        RunSeconds(0.05);
        const std::vector<PanelScript*> panels = OpenPanels();
        EXPECT_EQ(panels.size(), c.offered ? 1u : 0u);
        EXPECT_EQ(model.offerSaveImport, c.offerKept);
        if (c.offered) {
            ASSERT_FALSE(panels.empty());
            EXPECT_EQ(panels[0]->titleText.Get(), nullptr);  // the bare test prefab has no texts
            EXPECT_TRUE(panels[0]->yesDelegate.HasListeners());
            EXPECT_TRUE(panels[0]->checkBoxDelegate.HasListeners());
        }
        CloseScene();
        OrloTool::ResetPanels();
        // Start rewrites slot 0 alone, so a newer record left in another slot could be loaded in
        // place of the next case's.
        for (int slot = 0; slot < 3; ++slot) engine::Services::Files().Delete(SlotPath(slot));
    }
}

TEST_F(StatePanels, AcceptingImportsTheSavesAndAsksForARestart) {
    GameModel& model = Start();
    RunSeconds(0.05);
    ASSERT_EQ(OpenPanels().size(), 1u);
    OpenPanels()[0]->YesTapped();
    // Both flags are read before another frame runs, so the import has to happen within YesTapped
    // itself.
    EXPECT_TRUE(model.savingDisabled);
    EXPECT_FALSE(model.offerSaveImport);
    RunSeconds(0.05);  // the offer goes at the end of the frame
    const std::vector<PanelScript*> open = OpenPanels();
    ASSERT_EQ(open.size(), 1u);  // the restart notice
    EXPECT_FALSE(open[0]->closeOnAnswer);
    // The notice stays open after an answer, so the same panel can take both taps. Close and Yes
    // each log a quit, which makes two.
    open[0]->CloseTapped();
    open[0]->YesTapped();
    EXPECT_EQ(quits_, 2);
    // The imported newest slot is what the next start loads.
    ASSERT_TRUE(game::SaveLoad::GetLatestSaveFile());
    EXPECT_EQ(game::SaveLoad::GetLatestSaveFile()->record.saveCount, 6);
}

TEST_F(StatePanels, ABadImportChangesNothingAndTheTickedBoxStopsTheOffer) {
    GameModel& model = Start();
    Slots slots = ValidSlots();
    slots[1] = std::vector<std::uint8_t>{1, 2, 3};  // not a record
    // Replaces the valid slots that Start put there, before the first frames run. The offer still
    // opens, so one bad record does not hold it back; the refusal comes with the answer.
    PutRegularSaves(slots);
    RunSeconds(0.05);
    ASSERT_EQ(OpenPanels().size(), 1u);
    PanelScript* offer = OpenPanels()[0];
    offer->CheckBoxTapped();
    offer->YesTapped();
    // Slots 0 and 2 are good, yet the one bad record between them refuses the whole import, and
    // saving stays on.
    EXPECT_FALSE(model.savingDisabled);
    RunSeconds(0.05);
    EXPECT_TRUE(OpenPanels().empty());  // no restart notice
    EXPECT_EQ(quits_, 0);
    EXPECT_FALSE(model.offerSaveImport);  // the ticked box, reported as the panel went
    // The model began without a record, so its first save has count 1. A count of 5 or 7 would
    // mean that imported data had slipped in.
    model.SaveGame();
    EXPECT_EQ(game::SaveLoad::GetLatestSaveFile()->record.saveCount, 1);
}

TEST_F(StatePanels, TheBackKeyAsksBeforeQuitting) {
    regularSaves_ = false;  // no import offer in the way
    GameModel& model = Start();
    RunSeconds(0.05);
    // One full press: key down, a frame and one model update that sees it, then key up and another
    // frame so that the next press counts as new. The lambda keeps its frame number between calls,
    // so time moves forward: the first press uses frames 1 and 2, the second 3 and 4.
    auto pressBack = [&model, frame = 0]() mutable {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_ESCAPE;
        engine::Input::HandleSdlEvent(event);
        frame += 1;
        engine::Input::BeginFrame(frame, frame / 60.0, 1.0f / 60.0f);
        model.Update();
        event.type = SDL_KEYUP;
        engine::Input::HandleSdlEvent(event);
        frame += 1;
        engine::Input::BeginFrame(frame, frame / 60.0, 1.0f / 60.0f);
    };

    pressBack();  // Escape is the back key on every platform of the desktop build
    ASSERT_EQ(OpenPanels().size(), 1u);
    EXPECT_FALSE(GameModel::isBackKeyEnabled);
    pressBack();  // while it is open the key does nothing
    ASSERT_EQ(OpenPanels().size(), 1u);

    PanelScript* question = OpenPanels()[0];
    EXPECT_FALSE(question->closeOnAnswer);
    // closeOnAnswer is off, so the panel does not close by itself; the handler for No closes it.
    // The back key works again at once, while the panel object is gone only after the next frames.
    question->NoTapped();
    EXPECT_TRUE(GameModel::isBackKeyEnabled);
    RunSeconds(0.05);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_EQ(quits_, 0);

    pressBack();
    ASSERT_EQ(OpenPanels().size(), 1u);
    OpenPanels()[0]->YesTapped();
    EXPECT_EQ(quits_, 1);
    // The flag is static and outlives this model, so it is set by hand for the tests that follow.
    GameModel::isBackKeyEnabled = true;
}

class WhatsNew : public StatePanels {
protected:
    /// A what's-new prefab whose items carry a name text.
    engine::GameObject& MakePrefab() {
        // Uses scene_, so Start has to come first. Title and description are children of the
        // panel, while the item is a separate prefab that the panel refers to for its entries.
        engine::GameObject& prefab = scene_->CreatePrefab("WhatsNewPanel");
        auto* panel = prefab.AddComponent<game::WhatsNewPanelScript>();
        engine::GameObject& title = scene_->CreatePrefab("title");
        title.transform().SetParent(&prefab.transform(), false);
        panel->titleText = title.AddComponent<engine::SpriteText>();
        engine::GameObject& description = scene_->CreatePrefab("description");
        description.transform().SetParent(&prefab.transform(), false);
        panel->descriptionText = description.AddComponent<engine::SpriteText>();
        engine::GameObject& item = scene_->CreatePrefab("Item");
        item.AddComponent<game::WhatsNewContainerScript>();
        panel->itemPrefab = &item;
        return prefab;
    }
    // Gives the first what's-new panel below the HUD object, or null while none is shown.
    game::WhatsNewPanelScript* FindPanel() const {
        for (engine::Transform* child : interfaceRoot_->transform().children()) {
            if (auto* panel = child->gameObject().GetComponent<game::WhatsNewPanelScript>()) return panel;
        }
        return nullptr;
    }
};

TEST_F(WhatsNew, AFirstStartOfANewVersionShowsTheNewWeaponsTwoSecondsIn) {
    game::SaveFile record;
    record.saveCount = 3;
    record.lastSavedVersion = "2.7";
    GameModel& model = Start(&record);
    ASSERT_TRUE(model.versionChanged());
    // Assigned after the start but before two seconds have passed, in time for the delayed panel.
    model.whatsNewPanelPrefab = &MakePrefab();
    RunSeconds(1.9);
    EXPECT_EQ(FindPanel(), nullptr);
    RunSeconds(0.2);
    game::WhatsNewPanelScript* panel = FindPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().localPosition(), engine::Vector3(0.0f, 0.0f, -3.0f));
    EXPECT_EQ(panel->titleText->Text(), "What's new in " + GameModel::gameVersion);
    EXPECT_EQ(panel->descriptionText->Text(), "New weapons and: Candy Shop");
    ASSERT_EQ(panel->items.size(), 10u);
    // Ten items fill two rows of five, 0.48 apart across and 0.51 down. Index 9 is row 1, column
    // 4: x = -0.96 + 4 * 0.48 = 0.96 and y = 0.33 - 0.51 = -0.18. The four places checked are the
    // ends of both rows.
    const std::pair<std::size_t, engine::Vector3> places[] = {{0, {-0.96f, 0.33f, -0.1f}},
                                                               {4, {0.96f, 0.33f, -0.1f}},
                                                               {5, {-0.96f, -0.18f, -0.1f}},
                                                               {9, {0.96f, -0.18f, -0.1f}}};
    for (const auto& [index, place] : places) {
        const engine::Vector3 at = panel->items[index]->localPosition();
        EXPECT_NEAR(at.x, place.x, 1e-5) << index;
        EXPECT_NEAR(at.y, place.y, 1e-5) << index;
        EXPECT_NEAR(at.z, place.z, 1e-5) << index;
        EXPECT_EQ(panel->items[index]->localScale(), engine::Vector3(0.9f, 0.9f, 1.0f));
    }
}

TEST_F(WhatsNew, AShortListIsCentredOnThePanel) {
    Start();
    engine::GameObject* object = engine::Object::Instantiate(&MakePrefab());
    auto* panel = object->GetComponent<game::WhatsNewPanelScript>();
    // With n items in a single row, item i sits at (i - (n - 1) / 2) * 0.48. For three items that
    // gives -0.48, 0 and 0.48; a single item lands on 0.
    const std::pair<int, std::vector<float>> cases[] = {{1, {0.0f}}, {3, {-0.48f, 0.0f, 0.48f}}};
    for (const auto& [count, xs] : cases) {
        panel->items.clear();
        for (int i = 0; i < count; ++i) panel->AddNewItem(game::WeaponID::Machete);
        // Called after the last item is added, because each place depends on the final count.
        panel->UpdateItemsPosition();
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_NEAR(panel->items[i]->localPosition().x, xs[i], 1e-5) << count << " items";
            EXPECT_EQ(panel->items[i]->localPosition().y, 0.0f);
        }
    }
}

TEST_F(WhatsNew, TheSameVersionOrNoPrefabShowsNothing) {
    GameModel& model = Start();
    EXPECT_FALSE(model.versionChanged());
    model.whatsNewPanelPrefab = &MakePrefab();
    // Runs past the two-second delay, so a panel that was merely late would be caught as well.
    RunSeconds(2.5);
    EXPECT_EQ(FindPanel(), nullptr);
    model.whatsNewPanelPrefab = nullptr;
    EXPECT_EQ(model.ShowWhatsNewPanel(), nullptr);
}

}  // namespace
