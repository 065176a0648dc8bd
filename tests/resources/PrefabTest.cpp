/*
 * Loads prefabs from JSON in a temporary folder and checks three things: that a copy has the tree,
 * fields and references as written, how long a loaded prefab is shared, and what is reported when
 * a file is wrong. The fixture supplies the active scene, the component types and the Rig and
 * Wound files that the tests start from. A fault in the prefab's own text makes the load fail with
 * errors, whereas a reference to an absent resource leaves the field empty and the load succeeds.
 */
#include <gtest/gtest.h>

#include "TempDataFolder.h"
#include "TestComponents.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/ResourceDatabase.h"

using namespace engine;
using prefab_test::TestLimb;
using prefab_test::TestPart;
using prefab_test::TestRig;
using testing_resources::TempDataFolder;

namespace {

// One prefab that uses the whole format: scalars, lists, an enum by name and by number, a colour
// with alpha, references to objects and components inside the tree, and references to another
// prefab and a text file. Paths such as "Body/Hand" start below the root. "Rig" leaves the field
// "interval" out and Body's TestLimb has no fields at all, so that defaults can be checked too.
const char* kRig = R"({
  "name": "Rig", "tag": "Boss", "layer": 12,
  "transform": { "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 1] },
  "components": [ { "type": "TestRig", "fields": {
      "hits": 7, "speed": 4, "armoured": true, "label": "big",
      "damage": [20, 30], "levels": [5, 6, 7], "offset": [0.5, 0, -1], "tint": "#ff000080",
      "part": "LeftHand",
      "anchor": { "object": "Body/Hand" },
      "limb": { "object": "Body/Hand" },
      "limbs": [ { "object": "Body" }, { "object": "Body/Hand" }, null ],
      "woundPrefab": { "prefab": "prefabs/Wound" },
      "notes": "text/Notes" } } ],
  "children": [
    { "name": "Body", "components": [ { "type": "TestLimb" } ],
      "children": [
        { "name": "Hand", "layer": 3, "transform": { "position": [0, -1, 0] },
          "components": [ { "type": "TestLimb", "fields": { "part": 2, "mass": 0.25 } } ] } ] },
    { "name": "Spare", "active": false }
  ]
})";

// Target of Rig's "woundPrefab"; its mass of 9 differs from the default 1.5, so the test can tell
// that this file was really read.
const char* kWound = R"({ "name": "Wound", "components": [ { "type": "TestLimb", "fields": { "mass": 9 } } ] })";

// Each test gets its own scene and data folder, since gtest builds a new fixture object per test.
// Files a test adds or overwrites are therefore not seen by the next one.
class PrefabLoad : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetPrintEnabled(false);  // the error cases log on purpose
        // Both component types are touched before any prefab naming them is parsed.
        TestRig::StaticType();
        TestLimb::StaticType();
        folder.Write("prefabs/Rig.prefab.json", kRig);
        folder.Write("prefabs/Wound.prefab.json", kWound);
        folder.Write("text/Notes.txt", "notes");
    }

    // The print switch belongs to Log and outlives the fixture, so it has to be turned on again
    // for the tests that follow.
    void TearDown() override { Log::SetPrintEnabled(true); }

    /// The errors logged while loading PREFAB_TEXT as prefabs/Bad.
    std::vector<std::string> ErrorsOf(const std::string& text) {
        // Each call overwrites the same file and reads it through a new database, so a result
        // cached for the previous text cannot be returned.
        folder.Write("prefabs/Bad.prefab.json", text);
        ResourceDatabase db({folder.data(), "-"});
        LogCapture log;
        EXPECT_EQ(db.Load<Prefab>("prefabs/Bad"), nullptr);
        std::vector<std::string> errors;
        for (const LogLine& line : log.Lines()) {
            // Warnings and other levels are dropped. The context goes in front because the callers
            // look for the file name there.
            if (line.level == LogLevel::Error) errors.push_back(line.context + ": " + line.message);
        }
        return errors;
    }

    Scene scene;
    TempDataFolder folder;
};

}  // namespace

TEST_F(PrefabLoad, NestedTreeWithReferencesAndOverridesInstantiatesAsWritten) {
    ResourceDatabase db({folder.data(), "-"});
    const auto prefab = db.Load<Prefab>("prefabs/Rig");
    ASSERT_NE(prefab, nullptr);
    GameObject* copy = Object::Instantiate(prefab->root());
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->tag(), "Boss");
    EXPECT_EQ(copy->layer(), 12);
    EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 1));
    // Compared with a tolerance, as the angle may pick up rounding on its way through the
    // transform.
    EXPECT_NEAR(copy->transform().localEulerAngles().z, 90.0f, 1e-3f);

    Transform* body = copy->transform().Find("Body");
    Transform* hand = copy->transform().Find("Body/Hand");
    Transform* spare = copy->transform().Find("Spare");
    // Stops here if a path was not found, because the lines below dereference all three.
    ASSERT_TRUE(body && hand && spare);
    EXPECT_EQ(hand->gameObject().layer(), 3);
    EXPECT_EQ(hand->localPosition(), Vector3(0, -1, 0));
    // Spare was written with "active": false, while Hand, with nothing said, is active along with
    // its parents.
    EXPECT_FALSE(spare->gameObject().activeSelf());
    EXPECT_TRUE(hand->gameObject().activeInHierarchy());

    const TestRig* rig = copy->GetComponent<TestRig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->hits, 7);
    EXPECT_FLOAT_EQ(rig->speed, 4.0f);
    EXPECT_DOUBLE_EQ(rig->interval, 0.2);  // not named: the constructor's value stands
    EXPECT_TRUE(rig->armoured);
    EXPECT_EQ(rig->label, "big");
    EXPECT_FLOAT_EQ(rig->damage[1], 30.0f);
    EXPECT_EQ(rig->levels, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(rig->offset, Vector3(0.5f, 0, -1));
    // The colour "#ff000080" ends in alpha 0x80, which is 128 of 255, about 0.502.
    EXPECT_NEAR(rig->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(rig->part, TestPart::LeftHand);

    // References inside the prefab point into the copy, not into the dormant original.
    EXPECT_EQ(rig->anchor.Get(), &hand->gameObject());
    // The file names an object, but the field holds a component: the reference resolves to the
    // TestLimb on that object.
    EXPECT_EQ(rig->limb.Get(), hand->gameObject().GetComponent<TestLimb>());
    // The null in the list keeps its place as an empty entry, so three items stay three.
    ASSERT_EQ(rig->limbs.size(), 3u);
    EXPECT_EQ(rig->limbs[0].Get(), body->gameObject().GetComponent<TestLimb>());
    EXPECT_EQ(rig->limbs[2].Get(), nullptr);
    // References to other resources.
    ASSERT_NE(rig->woundPrefab.Get(), nullptr);
    EXPECT_TRUE(rig->woundPrefab->IsPrefab());
    EXPECT_FLOAT_EQ(rig->woundPrefab->GetComponent<TestLimb>()->mass, 9.0f);
    ASSERT_TRUE(rig->notes);
    EXPECT_EQ(rig->notes->text(), "notes");

    const TestLimb* handLimb = hand->gameObject().GetComponent<TestLimb>();
    // Written as the number 2 in the file, it gives the same member as the name "LeftHand" does on
    // the rig.
    EXPECT_EQ(handLimb->part, TestPart::LeftHand);
    EXPECT_FLOAT_EQ(handLimb->mass, 0.25f);
    // Body lists no fields, so the mass is the component's own default.
    EXPECT_FLOAT_EQ(body->gameObject().GetComponent<TestLimb>()->mass, 1.5f);
}

TEST_F(PrefabLoad, LoadedPrefabStaysDormantAndIsSharedUntilTheSceneChanges) {
    ResourceDatabase db({folder.data(), "-"});
    const auto first = db.Load<Prefab>("prefabs/Rig");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->root()->IsPrefab());
    // The dormant original is not part of the scene, so a search by name must not find it.
    EXPECT_EQ(GameObject::Find("Rig"), nullptr);
    EXPECT_EQ(db.Load<Prefab>("prefabs/Rig"), first);
    folder.Write("text/Other.txt", "x");
    // A second database with its own cache, so the counts below do not include what db has loaded.
    ResourceDatabase fresh({folder.data(), "-"});
    // Keeps the prefab referenced while unused assets are unloaded.
    const auto held = fresh.Load<Prefab>("prefabs/Rig");
    EXPECT_NE(fresh.Load<TextAsset>("text/Other"), nullptr);
    // "text/Other" goes; the notes stay (the prefab's field holds them) and so do prefabs.
    EXPECT_EQ(fresh.UnloadUnusedAssets(), 1);
    // The three are Rig, the Wound prefab it refers to and its notes.
    EXPECT_EQ(fresh.LoadedCount(), 3u);
    {
        // A new scene takes over as the active one for this block. The prefab db has cached
        // belongs to the earlier scene, so db must load it anew instead of handing it out.
        Scene next;
        const auto again = db.Load<Prefab>("prefabs/Rig");
        ASSERT_NE(again, nullptr);
        // "first" is still held, so its address cannot have been reused and a different pointer
        // really means a different prefab.
        EXPECT_NE(again, first);
        EXPECT_TRUE(again->UsableInActiveScene());
    }
}

TEST_F(PrefabLoad, BadPrefabsAreClearErrorsNamingTheFileAndThePlace) {
    struct Case {
        const char* prefab;
        const char* expected;
    };
    // Each text is stored as prefabs/Bad, which is why the "woundPrefab" row refers to itself.
    // Places read as object path, then component and field: "A/B > TestRig.anchor". An object path
    // of "" means the component's own object, here A, which has no TestLimb. 3000000000 is above
    // the 32-bit limit of 2147483647, and 1e999 is beyond the range of a double.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "NoSuchScript"}]})",
         "A > NoSuchScript: unknown component type \"NoSuchScript\""},
        {R"({"name": "A", "components": [{"type": "TestLimb", "fields": {"weight": 2}}]})",
         "A > TestLimb.weight: unknown field \"weight\" of TestLimb (fields: part, mass)"},
        {R"({"name": "A", "components": [{"type": "TestLimb", "fields": {"mass": "heavy"}}]})",
         "A > TestLimb.mass: expected a number, got the text \"heavy\""},
        {R"({"name": "A", "components": [{"type": "TestLimb", "fields": {"part": "Tail"}}]})",
         "A > TestLimb.part: unknown member \"Tail\" (members: Head, Body, LeftHand)"},
        {R"({"name": "A", "components": [{"type": "TestRig", "fields": {"damage": [1, 2, 3]}}]})",
         "A > TestRig.damage: expected a list of exactly 2, got a list of 3"},
        {R"({"name": "A", "components": [{"type": "TestRig", "fields": {"levels": [1, 2.5]}}]})",
         "A > TestRig.levels: [1]: expected a whole number, got the number 2.5"},
        {R"({"name": "A", "components": [{"type": "TestRig", "fields": {"hits": 3000000000}}]})",
         "A > TestRig.hits: expected a whole number that fits in 32 bits"},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "TestRig",
             "fields": {"anchor": {"object": "C"}}}]}]})",
         "A/B > TestRig.anchor: no object \"C\" in this prefab"},
        {R"({"name": "A", "components": [{"type": "TestRig", "fields": {"limb": {"object": ""}}}]})",
         "A > TestRig.limb: object \"\" has no TestLimb component"},
        {R"({"name": "A", "components": [{"type": "TestRig", "fields": {"anchor": "B"}}]})",
         "A > TestRig.anchor: expected {\"object\": \"child/path\"} or {\"prefab\": \"name\"} or null, got the text \"B\""},
        {R"({"name": "A", "components": [{"type": "Transform"}]})",
         "A > Transform: every object has its Transform"},
        {R"({"name": "A", "children": [{"nmae": "B"}]})", "A/?: node has no \"name\""},
        {R"({"name": "A", "children": [{"name": "B", "colour": 1}]})", "A/B: unknown key \"colour\""},
        {R"({"name": "A", "layer": 40})", "A: \"layer\" must be a whole number from 0 to 31"},
        {R"({"name": "A", "transform": {"position": [1, 2]}})", "A > transform.position: expected a list of 3 numbers"},
        {R"({"name": "A", "components": [{"type": "TestRig", "fields": {"woundPrefab": {"prefab": "prefabs/Bad"}}}]})",
         "A > TestRig.woundPrefab: prefab \"prefabs/Bad\" refers back to itself"},
        {R"({"name": "A", )", "not valid JSON (byte"},
        {R"({"name": "A", "layer": 1e999})", "not valid JSON ("},
    };
    for (const Case& c : cases) {
        const auto errors = ErrorsOf(c.prefab);
        // Must stop the test when empty, since front() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty()) << c.prefab;
        EXPECT_NE(errors.front().find("prefabs/Bad.prefab.json: "), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << "got: " << errors.front();
    }
}

TEST_F(PrefabLoad, EveryProblemOfAFileIsReportedAtOnce) {
    const auto errors = ErrorsOf(R"({"name": "A", "components": [
        {"type": "TestLimb", "fields": {"mass": true, "part": "Tail"}},
        {"type": "Nope"}]})");
    // One each for the mass, the part and the unknown type: reading goes on after a bad field and
    // after a bad component.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(PrefabLoad, MissingResourcesLeaveTheFieldEmptyWithoutFailingTheLoad) {
    folder.Write("prefabs/Loose.prefab.json", R"({"name": "Loose", "components": [{"type": "TestRig",
        "fields": {"notes": "text/Gone", "woundPrefab": {"prefab": "prefabs/Gone"}, "hits": 1}}]})");
    ResourceDatabase db({folder.data(), "-"});
    LogCapture log;
    const auto prefab = db.Load<Prefab>("prefabs/Loose");
    ASSERT_NE(prefab, nullptr);
    const TestRig* rig = prefab->root()->GetComponent<TestRig>();
    EXPECT_FALSE(rig->notes);
    EXPECT_EQ(rig->woundPrefab.Get(), nullptr);
    // The field listed after the two absent references is still set.
    EXPECT_EQ(rig->hits, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    std::vector<std::string> errors, missing;
    // With a list passed in, the absent resources are returned by kind and name, in the order the
    // fields name them, and the prefab is still built.
    EXPECT_NE(db.LoadUncached("prefabs/Loose", ResourceKind::Prefab, errors, &missing), nullptr);
    EXPECT_EQ(missing, (std::vector<std::string>{"TextAsset \"text/Gone\"", "prefab \"prefabs/Gone\""}));
}
