// The face editor on screen, played by fingers through the interface: pan and pinch, the turn,
// the done button saving the face as framed, a new photo dropping the editor unsaved, the
// locked editor on a saved face, the costume switch and the renaming.

#include "tests/boss/BossFixture.h"

#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScreenKeyboard.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UISystem.h"
#include "game/boss/CustomBossCropperBackgroundScript.h"
#include "game/boss/CustomBossImageCropperScript.h"
#include "game/boss/CustomBossRenameScript.h"
#include "game/boss/CustomFace.h"
#include "game/boss/TextureScale.h"
#include "game/state/BossInfo.h"

namespace game::testing {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// A photo whose every pixel tells where it sits.
engine::Image PlacedPhoto(int width, int height) {
    engine::Image photo(width, height, {0, 0, 0, 255});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blue packs the 256-pixel block the pixel lies in, x in the high four bits and y in
            // the low four. Pixel (700, 300) becomes 188, 44 and 2 * 16 + 1 = 33, so a shifted,
            // turned or mirrored cut cannot pass for the right one.
            photo.SetPixel(x, y, {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256),
                                  static_cast<std::uint8_t>((x / 256) * 16 + (y / 256)), 255});
        }
    }
    return photo;
}

// Sets up a real screen, input and interface, so the tests touch pixels and the editor finds out
// for itself what was hit. The helpers turn world positions into pixels and gestures into touch
// events, and the tests then read the resulting frame, the saved file or the boss.
class FaceEditor : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        engine::Screen::SetSize(1280, 720);
        // Input and interface state is static, so it is cleared before and after each test; a
        // finger left down by one test would still be down in the next.
        engine::Input::Reset();
        engine::UISystem::Reset();
        scene_->AddSystem(std::make_unique<engine::InputSystem>());
        scene_->AddSystem(std::make_unique<engine::UISystem>());
        play_ = &AddPlayScene();
        engine::GameObject& cameraObject = scene_->CreateGameObject("HudCamera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -50.0f});
        camera_ = cameraObject.AddComponent<engine::Camera>();
        // Half the view's height: two units cover 720 pixels, which gives the 360 pixels to the
        // unit that the tests calculate with.
        camera_->orthographicSize = 1.0f;
        camera_->nearClipPlane = -10.0f;
        camera_->farClipPlane = 100.0f;
        play_->hudCamera = camera_;
        AddFloor();
        Step();
        ASSERT_NE(play_->bossHandler->SpawnBoss(BossID::Principal, {0.0f, 0.0f, -0.5f}), nullptr);
        Step();
        // Several tests need to begin without a saved face, and the file outlives a test.
        std::filesystem::remove(PlayScene::CustomFacePath());
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::UISystem::Reset();
        BossScene::TearDown();
    }

    // Opens the editor, lets one step pass and returns whatever is open then. The result can be
    // null, so callers check it before they go on.
    CustomBossImageCropperScript* Open(const engine::Image& photo, bool locked = false) {
        play_->OpenFaceEditor(photo, locked);
        Step();
        return PlayScene::FaceEditor();
    }
    // Looks the editor up on each call, so this and Frame may only be used while an editor is
    // open.
    CustomBossCropperBackgroundScript& Background() { return *PlayScene::FaceEditor()->background; }
    const FaceCropFrame& Frame() { return Background().frame; }

    // Screen pixels of a world point seen through the interface camera.
    Vector2 OnScreen(const Vector3& world) const {
        const Vector3 screen = camera_->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    Vector2 ButtonOnScreen(const engine::Ref<engine::GameObject>& button) const {
        return OnScreen(button->transform().position());
    }
    // One step follows each event, so began, moved and ended arrive in separate frames and in the
    // order of the calls.
    void Touch(int finger, TouchPhase phase, const Vector2& at) {
        engine::Input::InjectTouch(finger, phase, at);
        Step();
    }
    void Tap(const Vector2& at) {
        Touch(0, TouchPhase::Began, at);
        Touch(0, TouchPhase::Ended, at);
    }
    void Drag(int finger, const Vector2& from, const Vector2& to, int steps = 4) {
        Touch(finger, TouchPhase::Began, from);
        // The moves are evenly spaced and the last one lands on the target itself: a 90-pixel drag
        // in four steps passes 22.5, 45, 67.5 and 90. Lifting the finger there adds no further
        // movement.
        for (int i = 1; i <= steps; ++i) Touch(finger, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
        Touch(finger, TouchPhase::Ended, to);
    }
    // Waits past the flow's look at the editor.
    void Settle() { StepSeconds(1.2f); }

    PlayScene* play_ = nullptr;
    engine::Camera* camera_ = nullptr;
    const Vector2 centre_{640.0f, 360.0f};
};

TEST_F(FaceEditor, OneFingerPansWithinTheLimitsAndTwoFingersPinchTheZoom) {
    ASSERT_NE(Open(PlacedPhoto(1000, 800)), nullptr);
    // 360 screen pixels to the unit: a 1000-pixel photo is larger than the 288-pixel frame and
    // opens at zoom 1.
    EXPECT_FLOAT_EQ(Frame().zoom, 1.0f);
    // The frame is 0.8 units wide: 0.8 * 360 = 288.
    EXPECT_EQ(Frame().frameSizePixels(), 288);

    Drag(0, centre_, centre_ + Vector2(90.0f, -36.0f));
    // 90 / 360 = 0.25 and -36 / 360 = -0.1, so the photo follows the finger exactly.
    EXPECT_NEAR(Frame().position.x, 0.25f, 1e-3f);
    EXPECT_NEAR(Frame().position.y, -0.1f, 1e-3f);
    // 2000 pixels are more than five units, well past both limits, so the position must stop at
    // them.
    Drag(0, centre_, centre_ + Vector2(-2000.0f, 2000.0f));
    EXPECT_FLOAT_EQ(Frame().position.x, -Frame().limitX());
    EXPECT_FLOAT_EQ(Frame().position.y, Frame().limitY());
    EXPECT_EQ(Background().activeFingerCount(), 0);

    // Two fingers 200 pixels apart spread to 300: the zoom grows by the squared ratio, 2.25.
    const Vector2 a = centre_ + Vector2(-100.0f, 0.0f), b = centre_ + Vector2(100.0f, 0.0f);
    Touch(0, TouchPhase::Began, a);
    Touch(1, TouchPhase::Began, b);
    // The first finger hardly stirs, so the whole spread from 200 to 300 comes from the second
    // finger's move: (300 / 200) squared is 2.25.
    Touch(0, TouchPhase::Moved, a + Vector2(0.0f, 0.001f));
    Touch(1, TouchPhase::Moved, a + Vector2(300.0f, 0.0f));
    EXPECT_NEAR(Frame().zoom, 2.25f, 0.01f);
    // A third finger takes no part.
    Touch(2, TouchPhase::Began, centre_ + Vector2(0.0f, 200.0f));
    Touch(2, TouchPhase::Moved, centre_ + Vector2(0.0f, 300.0f));
    EXPECT_NEAR(Frame().zoom, 2.25f, 0.01f);
    Touch(2, TouchPhase::Ended, centre_ + Vector2(0.0f, 300.0f));
    // Spreading far beyond keeps the zoom at its top.
    Touch(1, TouchPhase::Moved, a + Vector2(3000.0f, 0.0f));
    // From 300 to 3000 pixels is a ratio of ten, which squared would multiply the zoom by 100.
    EXPECT_FLOAT_EQ(Frame().zoom, Frame().maxZoom);
    Touch(0, TouchPhase::Ended, a);
    Touch(1, TouchPhase::Ended, a + Vector2(3000.0f, 0.0f));
    EXPECT_EQ(Background().activeFingerCount(), 0);
}

TEST_F(FaceEditor, ATapOfASecondFingerDoesNotStopAPan) {
    ASSERT_NE(Open(PlacedPhoto(1000, 800)), nullptr);
    Touch(0, TouchPhase::Began, centre_);
    Touch(0, TouchPhase::Moved, centre_ + Vector2(36.0f, 0.0f));
    Touch(1, TouchPhase::Began, centre_ + Vector2(200.0f, 0.0f));
    Touch(1, TouchPhase::Ended, centre_ + Vector2(200.0f, 0.0f));
    // The finger has now gone 72 pixels in all, 0.2 units. Had the second finger's tap ended the
    // pan, the position would have stayed at the 0.1 of the first move.
    Touch(0, TouchPhase::Moved, centre_ + Vector2(72.0f, 0.0f));
    EXPECT_NEAR(Frame().position.x, 0.2f, 1e-3f) << "the first finger still pans";
    Touch(0, TouchPhase::Ended, centre_ + Vector2(72.0f, 0.0f));
}

TEST_F(FaceEditor, DoneSavesTheSquareAsFramedAndTurnedAndSwitchesToTheCustomBoss) {
    const engine::Image photo = PlacedPhoto(1000, 800);
    CustomBossImageCropperScript* editor = Open(photo);
    ASSERT_NE(editor, nullptr);
    const int saved = PlayScene::customFacesSaved;
    // Moves the cut off the centre, so a wrong turn or a wrong sign gives different pixels.
    Drag(0, centre_, centre_ + Vector2(-120.0f, 60.0f));
    const Vector2 turn = ButtonOnScreen(editor->columnButton3);
    // Four quarter turns must wrap round to step 0; the single tap after them leaves the photo
    // turned for the cut.
    for (int press = 0; press < 4; ++press) Tap(turn);
    EXPECT_EQ(Frame().rotationStep, 0) << "four turns come home";
    Tap(turn);
    ASSERT_EQ(Frame().rotationStep, 1);
    engine::Image expected = photo;
    // The expected face is made from the live frame before the done button is tapped, because the
    // frame goes away with the editor. Both calls change the image in place: first the cut, then
    // the scaling to the face's size.
    Frame().Cut(expected);
    TextureScale::Point(expected, CustomFace::kFaceSize, CustomFace::kFaceSize);

    Tap(ButtonOnScreen(editor->cornerButton));
    Settle();
    EXPECT_EQ(PlayScene::FaceEditor(), nullptr) << "the editor goes after the crop";
    EXPECT_EQ(PlayScene::customFacesSaved, saved + 1);
    // Loaded as a plain photo, without the round mask that loading a saved face applies, so the
    // whole square can be compared.
    const std::optional<engine::Image> face = CustomFace::LoadPhoto(PlayScene::CustomFacePath());
    ASSERT_TRUE(face.has_value());
    ASSERT_EQ(face->width(), CustomFace::kFaceSize);
    EXPECT_EQ(face->GetPixels(), expected.GetPixels()) << "the saved face is the framed square, turned as shown";
    ASSERT_NE(play_->GetCurrentBoss(), nullptr);
    EXPECT_EQ(play_->GetCurrentBoss()->bossID, BossID::PhotoBoss);
    EXPECT_TRUE(GameModel::isBackKeyEnabled) << "the back key works again";
}

TEST_F(FaceEditor, ANewPhotoDropsTheEditorWithoutSavingAndASavedFaceOpensLocked) {
    CustomBossImageCropperScript* editor = Open(PlacedPhoto(600, 600));
    ASSERT_NE(editor, nullptr);
    // The back key is off while the editor is open, and the editor has to give it back when it
    // closes.
    EXPECT_FALSE(GameModel::isBackKeyEnabled);
    Tap(ButtonOnScreen(editor->columnButton2));  // the album
    Settle();
    EXPECT_EQ(PlayScene::FaceEditor(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(PlayScene::CustomFacePath())) << "nothing saved";
    EXPECT_FALSE(play_->EditSavedFace()) << "no face to edit yet";

    // Puts a face in place without the editor, already at the final size, so opening it needs no
    // earlier crop.
    ASSERT_TRUE(CustomFace::Save(PlacedPhoto(256, 256), PlayScene::CustomFacePath()));
    ASSERT_TRUE(play_->EditSavedFace());
    Step();
    ASSERT_NE(PlayScene::FaceEditor(), nullptr);
    EXPECT_FALSE(Frame().isInteractive);
    EXPECT_FLOAT_EQ(Frame().zoom, Frame().minZoom) << "the face fills the frame";
    // The same gesture pans an unlocked photo; here it has to leave the position at zero.
    Drag(0, centre_, centre_ + Vector2(100.0f, 100.0f));
    EXPECT_FLOAT_EQ(Frame().position.x, 0.0f) << "a locked face does not move";
    const int saved = PlayScene::customFacesSaved;
    Tap(ButtonOnScreen(PlayScene::FaceEditor()->cornerButton));
    Settle();
    EXPECT_EQ(PlayScene::customFacesSaved, saved + 1) << "cropping it again re-cuts and saves it";
}

TEST_F(FaceEditor, TheCostumeSwitchOffersOwnedBossesOnceTheSlideIsOver) {
    // Nothing is owned at first, so the costumes on offer are exactly those enabled below.
    for (const auto& [id, info] : model_->catalogues.bossInfoDict) info->bossPurchaseState = 0;
    model_->catalogues.GetBossInfo(BossID::Zombie)->bossPurchaseState = 1;
    model_->catalogues.GetBossInfo(BossID::Granny)->bossPurchaseState = 1;
    model_->catalogues.GetBossInfo(BossID::BossEditor)->bossPurchaseState = 1;  // never offered
    // The switch starts at the zombie's number, 3. The next owned one is 5, and after that only
    // the boss that is never offered remains, so the search wraps round to 3.
    model_->playerInfo().customBossCostume = 3;
    CustomBossImageCropperScript* editor = Open(PlacedPhoto(600, 600));
    ASSERT_NE(editor, nullptr);
    const Vector2 costume = ButtonOnScreen(editor->columnButton4);
    Tap(costume);
    EXPECT_EQ(editor->costume, 5);
    // This tap falls into the slide that the first one started and must be dropped, not kept for
    // later. After 0.8 seconds the slide is over and taps count again.
    Tap(costume);
    EXPECT_EQ(editor->costume, 5) << "no switch while the last one slides";
    StepSeconds(0.8f);
    Tap(costume);
    EXPECT_EQ(editor->costume, 3) << "past the last identifier, round to the first owned";
    StepSeconds(0.8f);
    Tap(ButtonOnScreen(editor->cornerButton));
    Settle();
    // The costume is read from the player's data after the done button, so it is the stored choice
    // and not just the editor's own.
    EXPECT_EQ(model_->playerInfo().customBossCostume, 3);
    BossScript* boss = play_->GetCurrentBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->bossID, BossID::PhotoBoss);
    EXPECT_NE(boss->gameObject().name().find("Zombie"), std::string::npos) << "the custom boss wears the zombie's body";
}

TEST_F(FaceEditor, RenamingKeepsTheFirst24CharactersAndAnEmptyNameShowsTheDefault) {
    CustomBossImageCropperScript* editor = Open(PlacedPhoto(600, 600));
    ASSERT_NE(editor, nullptr);
    auto* plate = editor->gameObject().GetComponentInChildren<CustomBossRenameScript>();
    ASSERT_NE(plate, nullptr);
    const Vector2 at = OnScreen(plate->transform().position());
    // What is stored and what is shown are kept apart because an empty name is stored empty, while
    // the plate shows the default in its place.
    struct Case {
        const char* typed;
        bool cancel;
        const char* stored;
        const char* shown;
    };
    // The long name is cut after 24 characters: "Mister " is 7, "Grumpypants " 12, "the " 4, and
    // the T makes 24. The default's text belongs to the plate, so the plate has to outlive this
    // table.
    const Case cases[] = {
        {"Mister Grumpypants the Third", false, "Mister Grumpypants the T", "Mister Grumpypants the T"},
        {"", false, "", plate->defaultName.c_str()},
        {"Ölçü Ünal", true, "Ölçü Ünal", "Ölçü Ünal"},  // a cancelled entry keeps its text
    };
    for (const Case& c : cases) {
        Tap(at);
        const auto keyboard = engine::ScreenKeyboard::Current();
        ASSERT_NE(keyboard, nullptr) << c.typed;
        while (!keyboard->text().empty()) keyboard->Backspace();
        // Typed only once the keyboard's text has been emptied, so the entry replaces the previous
        // case's name and is not added to it.
        keyboard->Type(c.typed);
        c.cancel ? keyboard->Cancel() : keyboard->Finish();
        StepSeconds(0.3f);
        EXPECT_EQ(model_->playerInfo().customBossName, c.stored);
        EXPECT_EQ(plate->nameLabel->Text(), c.shown);
    }
}

}  // namespace
}  // namespace game::testing
