#pragma once
// The game's static utility kit. This part: the row grammar shared by every data table.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"

#include "game/state/Sound.h"
#include "game/toolkit/OrloConst.h"

namespace engine {
class AudioClip;
class Collider;
class GameObject;
class SpriteRenderer;
class SpriteText;
}

namespace game {

class PanelScript;

class OrloTool {
public:
    OrloTool() = delete;

    /// One parsed table row: slot i holds field i; slots past the last field are absent
    /// (std::nullopt), which is not the same as an empty field.
    using Row = std::array<std::optional<std::string>, OrloConst::rowSlotCount>;

    /// Splits one table row at every comma. A piece that starts with the quote character opens
    /// a quoted field that runs to the piece that ends with it; the commas inside are put back
    /// as the join text, empty pieces inside are dropped. Nothing is trimmed and there are no
    /// escapes. A quoted field still open at the end of the row is not stored. Fields past the
    /// 100th are dropped with a warning.
    static Row ParseRow(std::string_view row);

    // --- table files and small data helpers (OrloToolData.cpp) ---------------------------------

    /// Splits a table file into rows at every newline and strips one carriage return from the
    /// end of each row, so a table saved with CRLF line ends reads like one saved with LF.
    static std::vector<std::string> SplitTableRows(std::string_view text);

    /// Running sums of the weights, accumulated in single precision in index order.
    static std::vector<float> GetIncrementalArray(std::span<const float> weights);
    /// Draws r in [0, last sum] and returns the first index whose sum is above r; 0 for fewer
    /// than two sums (without drawing) and when r lands on the total.
    static int GetRandomIndexFromIncrementalArray(std::span<const float> runningSums);

    /// Countdown text of a span in 100-ns ticks: "[days word ]hh:mm:ss"; a fixed text below zero.
    static std::string GetTimeSpanInString(std::int64_t ticks);
    /// "1.2.3" -> "1.2"; a text with no dot is returned unchanged.
    static std::string ConvertVersionTo2Digits(std::string_view version);
    /// The member of E with exactly this name, or nullopt.
    template <engine::ReflectedEnum E>
    static std::optional<E> GetEnum(std::string_view name) {
        return engine::EnumParse<E>(name);
    }

    /// Where the main camera's ray through the screen point meets the plane z = 0; the origin
    /// without a main camera.
    static engine::Vector3 GetWorldPos(const engine::Vector2& screen);
    /// The main camera's screen-to-world point at depth 0.
    static engine::Vector3 GetScreenPos(const engine::Vector2& screen);
    static engine::Vector3 GetScreenToWorldPoint(const engine::Vector3& screen);

    /// True when min < d < max for the planar (x, y) distance d; z is ignored, both bounds
    /// exclusive, computed in double precision.
    static bool CheckRange(const engine::Vector3& a, const engine::Vector3& b, double min, double max);
    static bool CheckRange(const engine::GameObject& a, const engine::GameObject& b, double min, double max);
    static bool CheckMaxRange(const engine::GameObject& a, const engine::GameObject& b, double r);
    static bool CheckMinRange(const engine::GameObject& a, const engine::GameObject& b, double r);

    /// SHA-1 of the text's bytes as 40 lower-case hexadecimal digits.
    static std::string SHA1Sum(std::string_view text);
    /// No device exposes its hardware address any more: always the empty text.
    static std::string GetMacAddress() { return {}; }
    /// "a1b2c3" -> "a1:b2:c3"; a last odd character is dropped.
    static std::string PutColonsInMacAddress(std::string_view text);
    /// The text with the first occurrence of oldText replaced; unchanged when absent or empty.
    static std::string ReplaceStringInString(std::string_view text, std::string_view oldText,
                                             std::string_view newText);
    /// Each element followed by the join text.
    static std::string PrintArray(std::span<const float> values);
    static std::string PrintArray(std::span<const int> values);

    /// Switch of Log; off in a normal run.
    inline static bool logEnabled = false;
    /// Information log, only while logEnabled is set.
    static void Log(std::string_view message);
    /// Kept for callers; the point is returned unchanged.
    static engine::Vector3 RotatePointAboutOrigin(const engine::Vector3& point, const engine::Quaternion&) {
        return point;
    }

    // --- sounds, tweens and sprite swaps (OrloToolSound.cpp) -----------------------------------

    using ClipRef = std::shared_ptr<engine::AudioClip>;
    /// One-shots at a point (the origin when none is given), always scaled by
    /// GameModel::gameVolume. Null clips, empty arrays and unloadable sounds play nothing.
    static void PlaySound(const ClipRef& clip);
    static void PlaySound(const ClipRef& clip, float volume);
    static void PlaySound(const ClipRef& clip, const engine::Vector3& position);
    static void PlaySound(const ClipRef& clip, const engine::Vector3& position, float volume);
    /// One clip of the array, drawn with Random::Range(0, length).
    static void PlaySound(std::span<const ClipRef> clips, const engine::Vector3& position, float volume = 1.0f);
    static void PlaySound(Sound sound, float volume = 1.0f);
    static void PlaySound(Sound sound, const engine::Vector3& position, float volume);
    /// The clip of a Sound member, loaded once from sounds/<name> and kept; null when missing.
    static ClipRef GetSoundClip(Sound sound);
    /// Empties the clip cache (tests, a resource reload).
    static void ClearSoundCache();

    using Callback = std::function<void()>;
    /// Position tweens stop every tween running on the object first; scale and rotation tweens
    /// run beside the others. Easing numbers are the interface kit's (0 linear).
    static void MoveTo(engine::GameObject& target, const engine::Vector3& to, float duration, float delay = 0.0f,
                       int easing = 0, Callback onStart = {}, Callback onComplete = {});
    static void MoveBy(engine::GameObject& target, const engine::Vector3& offset, float duration, float delay = 0.0f,
                       int easing = 0, Callback onStart = {}, Callback onComplete = {});
    static void Move(engine::GameObject& target, const engine::Vector3& from, const engine::Vector3& to,
                     float duration, float delay = 0.0f, int easing = 0, Callback onStart = {},
                     Callback onComplete = {});
    static void ScaleTo(engine::GameObject& target, const engine::Vector3& to, float duration, float delay = 0.0f,
                        int easing = 0, Callback onStart = {}, Callback onComplete = {});
    static void ScaleBy(engine::GameObject& target, const engine::Vector3& offset, float duration,
                        float delay = 0.0f, int easing = 0, Callback onStart = {}, Callback onComplete = {});
    static void Scale(engine::GameObject& target, const engine::Vector3& from, const engine::Vector3& to,
                      float duration, float delay = 0.0f, int easing = 0, Callback onStart = {},
                      Callback onComplete = {});
    static void RotateTo(engine::GameObject& target, const engine::Vector3& eulerTo, float duration,
                         float delay = 0.0f, int easing = 0, Callback onStart = {}, Callback onComplete = {});
    static void RotateBy(engine::GameObject& target, const engine::Vector3& eulerOffset, float duration,
                         float delay = 0.0f, int easing = 0, Callback onStart = {}, Callback onComplete = {});
    static void Rotate(engine::GameObject& target, const engine::Vector3& eulerFrom, const engine::Vector3& eulerTo,
                       float duration, float delay = 0.0f, int easing = 0, Callback onStart = {},
                       Callback onComplete = {});
    static void Shake(engine::GameObject& target, const engine::Vector3& magnitude, int oscillations,
                      float duration, float delay);
    /// Stops every tween on the object; with jumpToEnd they take their end values first.
    static void StopAnimation(engine::GameObject& target, bool jumpToEnd = false);

    /// Shows the named sprite on the object's sprite; nothing for a blank name. The name is
    /// looked up as given (SwitchImageTo, the sprite form) or trimmed (ChangeSprite on an
    /// object). An unknown name (id 0) logs one warning and changes nothing.
    static void SwitchImageTo(engine::GameObject& target, std::string_view spriteName);
    static void ChangeSprite(engine::GameObject& target, std::string_view spriteName);
    static void ChangeSprite(engine::SpriteRenderer* sprite, std::string_view spriteName);
    static void SetNewColor(engine::SpriteRenderer* sprite, const engine::Color& color);

    /// Replaces any fade on the object by a fresh FadeScript fading from the current alpha.
    static void FadeTo(engine::GameObject* target, float alpha, float duration);
    /// The same replacement, then the fade's four-value form.
    static void FadeObject(engine::GameObject* target, float alpha, float duration, float a, float b);
    static void FadeText(engine::SpriteText* text, float alpha, float duration);

    /// Puts a DestroyIfTooFarFromParentScript on the object and starts its one check against
    /// the collider: the handler hears when the object has left it, and with destroy the object
    /// then goes. Nothing for a null object.
    static void DestroyIfTooFar(engine::GameObject* target, engine::Collider* parentCollider,
                                std::function<void()> onTooFar, bool destroy);

    // --- interface prefabs (OrloToolPanels.cpp) ------------------------------------------------

    /// Instantiates the prefab as a child of the panel root (see InitPanels; no parent before
    /// it) at the local position. Null (logged) for a null prefab.
    static engine::Ref<engine::GameObject> CreateHUDPrefab(const engine::GameObject* prefab,
                                                           const engine::Vector3& localPos);
    /// The same, then tints the new object's weapon-part icon when it carries one.
    static engine::Ref<engine::GameObject> CreateHUDPrefab(const engine::GameObject* prefab,
                                                           const engine::Vector3& localPos,
                                                           const engine::Color& color);

    // --- modal panels (OrloToolPanels.cpp) -----------------------------------------------------

    using PanelAnswer = std::function<void(PanelScript*)>;
    using CheckBoxAnswer = std::function<void(bool)>;
    /// The four panel prefabs and the object panels are placed under; set once by the HUD. A
    /// null prefab is loaded by name from prefabs/panels/ (ConfirmationPanel, AlertPanel,
    /// TarvickAdPanel, CheckBoxPanel) when first needed; a missing or broken file logs an error
    /// and the panel is built in code instead, so the question still reaches the player.
    static void InitPanels(engine::GameObject* confirmationPrefab, engine::GameObject* alertPrefab,
                           engine::GameObject* tarvickAdPrefab, engine::GameObject* root,
                           engine::GameObject* checkBoxPrefab);
    /// Every panel from its prefab file (see above), placed under root.
    static void InitPanels(engine::GameObject* root) { InitPanels(nullptr, nullptr, nullptr, root, nullptr); }
    /// Instantiates a panel under the root, in front of every panel opened before it (local z
    /// -9 - 0.001 n); past 50 panels the destroyed ones are pruned and the rest restacked.
    /// Null (logged) before InitPanels or for a null prefab.
    static engine::GameObject* CreatePanel(const engine::GameObject* prefab,
                                           const engine::Vector2& localPosition = engine::Vector2(0.0f, 0.0f));
    /// Empty yes and no texts become texts 91 and 92.
    static PanelScript* CreateConfirmationPanel(PanelAnswer yes, PanelAnswer no, PanelAnswer close,
                                                std::string_view title, std::string_view description,
                                                std::string_view yesText = {}, std::string_view noText = {});
    static PanelScript* CreateCheckBoxPanel(PanelAnswer yes, PanelAnswer no, PanelAnswer close,
                                            CheckBoxAnswer checkBox, std::string_view title,
                                            std::string_view description, std::string_view checkBoxText,
                                            std::string_view yesText, std::string_view noText);
    static PanelScript* CreateAlertPanel(PanelAnswer yes, PanelAnswer close, std::string_view title,
                                         std::string_view description);
    static PanelScript* CreateAlertPanel(std::string_view title, std::string_view description) {
        return CreateAlertPanel({}, {}, title, description);
    }
    static PanelScript* CreateTarvickAdPanel(PanelAnswer yes);
    static void CreateNotificationPanel(std::string_view) {}
    static void CreateNotificationPanel(std::string_view, float) {}
    /// Panels created so far, destroyed ones included until the next prune.
    static std::size_t OpenPanelCount();
    /// Forgets the prefabs, the root and the list (a new scene, a test).
    static void ResetPanels();
};

}  // namespace game
