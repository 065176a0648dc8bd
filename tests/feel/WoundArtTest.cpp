// Every boss wears its own wounds: each boss's collection draws every wound kind that lands on a
// part, on every part, in both levels, and its three ice blocks; a boss from its real rig shows a
// wound and grows an ice block from its own art, not the first boss's.

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Both the art test and the rig test below walk this list, so a kind added here needs a sprite at
// both levels for every part in each boss's collection. IceBlock stays out because its sprites are
// numbered as blocks and not named by part.
constexpr std::array kPartWounds{WoundID::Cut, WoundID::Gash, WoundID::Bruise, WoundID::Scorch,
                                 WoundID::Stab, WoundID::Smash, WoundID::Freeze};
// With seven kinds, these six parts and two levels, each boss is asked for 7 * 6 * 2 = 84 part
// sprites.
constexpr std::array kParts{BodyPartType::Head, BodyPartType::Body, BodyPartType::LeftHand,
                            BodyPartType::RightHand, BodyPartType::LeftFoot, BodyPartType::RightFoot};

/// The pixels of one sprite of a collection (atlas pages read once each).
class SpriteReader {
public:
    std::vector<engine::Rgba8> Pixels(const engine::Sprite& sprite) {
        // The page is keyed by the texture's address, so sprites that share an atlas page share
        // one decoded image. A new key starts with an empty image, which the next line must fill
        // before it is read.
        auto [page, fresh] = pages_.try_emplace(sprite.texture.get());
        if (fresh) page->second = sprite.texture->GetImage();
        const engine::Image& atlas = page->second;
        std::vector<engine::Rgba8> out;
        const auto x0 = static_cast<int>(sprite.pixels.x);
        const auto y0 = static_cast<int>(sprite.pixels.y);
        for (int y = y0; y < y0 + static_cast<int>(sprite.pixels.height); ++y) {
            for (int x = x0; x < x0 + static_cast<int>(sprite.pixels.width); ++x) {
                // Sprite rectangles count rows from the top: in an atlas 256 high, row 0 is read
                // at 255 and row 10 at 245. Without the flip the rectangle would cover some other
                // sprite's pixels.
                out.push_back(atlas.GetPixel(x, atlas.height() - 1 - y));  // the image is bottom-up
            }
        }
        return out;
    }

private:
    std::map<const engine::Texture*, engine::Image> pages_;
};

struct Look {
    double opaque = 0.0;  // share of pixels drawn
    bool placeholder = false;  // the magenta stand-in for missing art
    // A coarse hash of the drawn colours. Equal values mean the art is taken to be the same, so it
    // serves to compare sprites and not to identify one.
    std::size_t fingerprint = 0;
};

Look LookOf(const std::vector<engine::Rgba8>& pixels) {
    Look look;
    std::size_t drawn = 0;
    // Starting from the pixel count keeps two fully transparent sprites of different sizes from
    // both ending at zero.
    std::size_t hash = pixels.size();
    for (const engine::Rgba8& p : pixels) {
        drawn += p.a > 128 ? 1 : 0;
        // One opaque, nearly pure magenta pixel is enough, and once set the flag stays set for the
        // whole sprite.
        look.placeholder = look.placeholder || (p.a > 200 && p.r > 240 && p.g < 16 && p.b > 240);
        // Keeps the top four bits of each channel, so small shade differences do not count: 200,
        // 100, 50 becomes 12, 6, 3 and packs to 12 * 256 + 6 * 16 + 3 = 3171. A pixel that is not
        // drawn adds 0 but still multiplies the hash, so the position of the drawn ones matters.
        hash = hash * 31 + ((p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4)) * (p.a > 128 ? 1 : 0);
    }
    // An empty sprite gets a share of 0 instead of a division by zero, and so fails the coverage
    // check in the test.
    look.opaque = pixels.empty() ? 0.0 : static_cast<double>(drawn) / static_cast<double>(pixels.size());
    look.fingerprint = hash;
    return look;
}

TEST(WoundArt, EveryBossDrawsEveryWoundKindOnEveryPartInItsOwnArt) {
    engine::Log::SetPrintEnabled(false);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    SpriteReader reader;
    std::map<std::size_t, std::string> owners;  // fingerprint of a boss's wound set -> boss
    for (int b = 0; b < engine::EnumCount<BossID>(); ++b) {
        const auto boss = static_cast<BossID>(b);
        const std::string name(engine::EnumName(boss));
        SCOPED_TRACE(name);
        const auto collection = engine::Resources::Load<engine::SpriteCollection>("sprites/Boss_" + name);
        ASSERT_NE(collection, nullptr);
        std::size_t set = 0;
        for (const WoundID kind : kPartWounds) {
            for (const BodyPartType part : kParts) {
                for (int level = 0; level < 2; ++level) {
                    const std::string sprite = WoundScript::SpriteName(kind, part, level);
                    const int id = collection->GetSpriteIdByName(sprite);
                    // The lookup gives 0 for a name the collection lacks, as the last check of
                    // this loop relies on. This has to stop the test, because the sprite is
                    // dereferenced next.
                    ASSERT_GT(id, 0) << sprite;
                    const Look look = LookOf(reader.Pixels(*collection->Get(id)));
                    EXPECT_FALSE(look.placeholder) << sprite << ": its art is missing";
                    EXPECT_GT(look.opaque, 0.04) << sprite << " draws almost nothing";
                    // Only the head's sprites make up the boss's signature, 14 fingerprints in
                    // loop order. The multiplication makes that order count, so every boss must be
                    // walked in the same one.
                    if (part == BodyPartType::Head) set = set * 131 + look.fingerprint;
                }
            }
        }
        for (int level = 0; level < 3; ++level) {
            const std::string sprite = "IceBlock_" + std::to_string(level);
            const int id = collection->GetSpriteIdByName(sprite);
            ASSERT_GT(id, 0) << sprite;
            EXPECT_FALSE(LookOf(reader.Pixels(*collection->Get(id))).placeholder) << sprite << ": its art is missing";
        }
        // The message is evaluated only on failure, when the key is already in the map, so naming
        // the other owner never inserts an empty entry.
        EXPECT_EQ(owners.count(set), 0u) << name << " wears the same wounds as " << owners[set];
        owners.emplace(set, name);
        // No further level than the art has: a wound at level 1 only restarts its timer.
        EXPECT_EQ(collection->GetSpriteIdByName(WoundScript::SpriteName(WoundID::Cut, BodyPartType::Body, 2)), 0);
    }
}

class BossWoundFeel : public PlayFixture, public ::testing::WithParamInterface<BossID> {};

TEST_P(BossWoundFeel, ARealBossShowsEveryWoundKindFromItsOwnCollection) {
    BossScript* boss = bossHandler_->SpawnBoss(GetParam(), {0.0f, 0.0f, -0.5f}, true, 1000.0f);
    ASSERT_NE(boss, nullptr);
    Step();
    for (const auto& ref : boss->bodyParts) {
        BodyPart* part = ref.Get();
        ASSERT_NE(part, nullptr);
        // The expected collection is read from the part's own sprite, so the test follows whatever
        // art the rig carries and needs no name for it.
        const auto own = part->GetBodyPartSprite()->collection();
        for (const WoundID kind : kPartWounds) {
            // The level is never passed in: it is the number of earlier applications. The first
            // wound of a kind must be at level 0 and the second must raise it to 1.
            for (int level = 0; level < 2; ++level) {
                part->ApplyWound(kind);
                const WoundScript* wound = part->GetWoundScriptByType(kind);
                ASSERT_NE(wound, nullptr) << engine::EnumName(kind);
                const engine::SpriteRenderer* sprite = wound->GetWoundSprite();
                const std::string name = WoundScript::SpriteName(kind, part->bodyPartType, level);
                EXPECT_EQ(sprite->collection(), own) << name;
                EXPECT_EQ(sprite->spriteId(), own->GetSpriteIdByName(name)) << name;
                EXPECT_EQ(wound->woundLevel, level);
            }
        }
    }
    // A scorch wounds every part at once.
    for (const auto& ref : boss->bodyParts) ref->RemoveAllWounds();
    // The loop above left every part scorched at level 1. With those wounds removed first, the
    // level 0 expected below has to come from the attack.
    Step();
    boss->damageSinceWound = 0.0f;
    // The attack names only the body, yet every part is then expected to carry a scorch at its
    // first level.
    boss->AttackBoss(45.0f, 0.0f, WoundID::Scorch, static_cast<WeaponID>(2), boss->body);
    for (const auto& ref : boss->bodyParts) EXPECT_EQ(ref->GetWoundLevelByType(WoundID::Scorch), 0);
}

TEST_P(BossWoundFeel, TheIceBlockIsDrawnInTheBossesOwnArt) {
    // The handler gets its block prefab before the attack, since the block checked below is grown
    // from the handler's side and the test cannot go on without one.
    bossHandler_->iceBlockPrefab = engine::Resources::LoadPrefab("prefabs/bosses/IceBlock");
    ASSERT_TRUE(bossHandler_->iceBlockPrefab);
    BossScript* boss = bossHandler_->SpawnBoss(GetParam(), {0.0f, 0.0f, -0.5f}, true, 1000.0f);
    ASSERT_NE(boss, nullptr);
    Step();
    const auto own = boss->body->GetBodyPartSprite()->collection();
    boss->damageSinceWound = 0.0f;
    boss->AttackBoss(60.0f, 0.0f, WoundID::IceBlock, static_cast<WeaponID>(2), boss->body);
    StepSeconds(1.1f);
    ASSERT_TRUE(boss->iceBlock);
    const auto* sprite = boss->iceBlock->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->collection(), own);
    EXPECT_EQ(sprite->spriteId(), own->GetSpriteIdByName("IceBlock_0"));
    // The level is already 1 while the sprite shown is number 0, so after the first block the
    // sprite's number is one behind the level.
    EXPECT_EQ(boss->iceBlockLevel, 1);
}

// Each test above runs once for each of the two bosses, and the enumerator's name becomes the
// readable suffix of the test name.
INSTANTIATE_TEST_SUITE_P(TwoBosses, BossWoundFeel, ::testing::Values(BossID::Teacher, BossID::Robot),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

}  // namespace
}  // namespace game::testing
