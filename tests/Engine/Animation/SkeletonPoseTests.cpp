/*
 * Tests skeleton data and the poses computed from it, from reading the JSON to the final bone
 * matrices. A pose starts from the setup values in SkeletonData, has animation keys laid over it
 * and then has its matrices derived from the result. Some tests apply a single clip at a chosen
 * time, others let a SkeletonAnimation component advance its tracks with RunFrames and pose from
 * its state. The last test feeds in faulty JSON and checks where each fault is reported and that
 * nothing of the file is kept.
 */
#include "AnimationTest.h"

#include <string>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonPose.h"
#include "Engine/Reflection/Json.h"

namespace {

using animation_test::AnimationTest;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::SkeletonPose;

// Id of the skeleton asset under the fixture's content root. Arm and Hand below are positions in
// its bone list, so reordering the bones in that file breaks the tests here.
constexpr const char* Posed = "0c7d3b52-6a0e-4f55-9d41-6f3e2a9b8c11";
constexpr int Arm = 1;
constexpr int Hand = 2;

class SkeletonPoseTests : public AnimationTest {
protected:
    // The reference is to the asset that Load returned; callers neither own nor change it.
    const SkeletonData& Data() {
        const auto* data = engine::Assets::Load<SkeletonData>(Posed);
        EXPECT_NE(data, nullptr);
        return *data;
    }
    // Sets the id after the component is attached, so the component must look its data up later
    // than its creation hooks.
    SkeletonAnimation* MakeSkeleton() {
        auto* skeleton = engine::GameObject::Create("Posed")->AddComponent<SkeletonAnimation>();
        skeleton->skeletonData.id = Posed;
        return skeleton;
    }
    // The pose of `animation` alone at `time` seconds.
    SkeletonPose Sample(const char* animation, float time) {
        SkeletonPose pose;
        const SkeletonData& data = Data();
        // Has to come first, because keys are relative: rotation and translation are added to the
        // setup values and scale is multiplied with them.
        pose.SetToSetup(data);
        pose.Apply(data, *data.FindAnimation(animation), time);
        // Matrices are computed from the finished bone values. Called before Apply, they would
        // still show the setup pose.
        pose.UpdateMatrices(data);
        return pose;
    }
};

TEST_F(SkeletonPoseTests, ReadsBonesSlotsAndShapesFromTheFile) {
    const SkeletonData& data = Data();
    ASSERT_EQ(data.Bones().size(), 3u);
    // A root has no parent, marked by -1. Other parents are indices of bones earlier in the list.
    EXPECT_EQ(data.Bones()[0].Parent, -1);
    EXPECT_EQ(data.Bones()[Hand].Parent, Arm);
    EXPECT_FLOAT_EQ(data.Bones()[Hand].Rotation, 30.0f);
    EXPECT_FLOAT_EQ(data.Bones()[Hand].ScaleX, 2.0f);
    EXPECT_FLOAT_EQ(data.Bones()[Hand].ScaleY, 1.0f) << "unset scales are 1";
    ASSERT_EQ(data.Slots().size(), 2u);
    EXPECT_EQ(data.Slots()[1].Bone, Hand);
    ASSERT_EQ(data.Attachments().size(), 2u);
    // An index into Attachments(), not into anything belonging to the slot.
    EXPECT_EQ(data.Slots()[1].Attachment, 1);
    EXPECT_EQ(data.Slots()[1].Tint, engine::Color::white) << "slots are untinted unless they say";
    const auto& disc = data.Attachments()[0];
    EXPECT_EQ(disc.Fill, engine::Color::red);
    // A circle is stored as a polygon. The count guards against a coarse outline, and each point
    // must lie on the radius of 1.
    EXPECT_GE(disc.Points.size(), 16u);
    for (engine::Vector2 p : disc.Points) EXPECT_NEAR(p.magnitude(), 1.0f, 1e-5f);
    const auto& dot = data.Attachments()[1];
    ASSERT_EQ(dot.Points.size(), 4u);
    EXPECT_EQ(dot.Points[2], engine::Vector2(0.1f, 0.1f));

    auto fade = data.FindAnimation("fade");
    ASSERT_NE(fade, nullptr);
    ASSERT_EQ(fade->SlotAttachments.size(), 1u);
    EXPECT_EQ(fade->SlotAttachments[0].Keys[0].Attachment, -1) << "null hides the slot";
    EXPECT_EQ(data.FindAnimation("turn_stepped")->Bones[0].Keys[0].Curve, engine::KeyCurve::Stepped);
}

// Sends the data through Write and Read, then compares a sample of the fields and the poses that
// both versions give. Comparing poses also catches keys or curves that were lost but still read
// without an error.
TEST_F(SkeletonPoseTests, AWrittenSkeletonReadsBackTheSame) {
    const SkeletonData& data = Data();
    SkeletonData copy;
    engine::ReadContext context("copy.json");
    engine::Read(engine::Write(data), copy, context);
    ASSERT_TRUE(context.errors.empty()) << context.errors[0].path << ": " << context.errors[0].message;
    ASSERT_EQ(copy.Bones().size(), data.Bones().size());
    EXPECT_EQ(copy.Bones()[Hand].Parent, Arm);
    ASSERT_EQ(copy.Attachments().size(), data.Attachments().size());
    EXPECT_EQ(copy.Attachments()[1].Points, data.Attachments()[1].Points);
    EXPECT_EQ(copy.Slots()[1].Attachment, 1);
    for (const char* name : {"turn", "turn_stepped", "stretch", "fade"}) {
        SCOPED_TRACE(name);
        // The turn has a key at 0.5, so the times fall before, on and after it. Between keys,
        // linear and stepped curves give different values.
        for (float time : {0.25f, 0.5f, 0.75f}) {
            SkeletonPose a, b;
            a.SetToSetup(data);
            a.Apply(data, *data.FindAnimation(name), time);
            b.SetToSetup(copy);
            // Uses the copy's own clip with the copy's own bones, so an index written wrongly
            // shows up as a different pose.
            b.Apply(copy, *copy.FindAnimation(name), time);
            for (std::size_t i = 0; i < a.Bones().size(); ++i) {
                EXPECT_FLOAT_EQ(a.Bones()[i].Rotation, b.Bones()[i].Rotation);
                EXPECT_FLOAT_EQ(a.Bones()[i].ScaleX, b.Bones()[i].ScaleX);
                EXPECT_FLOAT_EQ(a.Bones()[i].Y, b.Bones()[i].Y);
            }
            for (std::size_t i = 0; i < a.Slots().size(); ++i) {
                EXPECT_EQ(a.Slots()[i].Tint, b.Slots()[i].Tint);
                EXPECT_EQ(a.Slots()[i].Attachment, b.Slots()[i].Attachment);
            }
        }
    }
}

TEST_F(SkeletonPoseTests, KeysAreSampledOverTheSetupPose) {
    struct Case {
        const char* name;
        const char* animation;
        float time;
        int bone;
        // Expected local values of the bone, before its parent's transform is applied.
        float rotation, x, y, scaleX, scaleY;
    };
    // The arm's setup is rotation 0 at (1, 0); the hand's is rotation 30 at (1, 0) with an x scale
    // of 2. The turn takes the arm from 0 to 90 degrees in half a second, so 0.25 s gives 45. It
    // adds 15 to the hand, giving 45. The stretch adds (1, 2) to the hand's position and
    // multiplies its scale by 2 and 1.5, giving (2, 2) and 4 by 1.5.
    const Case cases[] = {
        {"halfway between linear keys", "turn", 0.25f, Arm, 45, 1, 0, 1, 1},
        {"on a key", "turn", 0.5f, Arm, 90, 1, 0, 1, 1},
        {"after the last key it holds", "turn", 0.9f, Arm, 90, 1, 0, 1, 1},
        {"a stepped key holds until the next", "turn_stepped", 0.49f, Arm, 0, 1, 0, 1, 1},
        {"and the next takes over on time", "turn_stepped", 0.5f, Arm, 90, 1, 0, 1, 1},
        {"rotation adds to the setup rotation", "turn", 0.5f, Hand, 45, 1, 0, 2, 1},
        {"translation adds, scale multiplies", "stretch", 0.5f, Hand, 30, 2, 2, 4, 1.5f},
        {"an animation without keys leaves the setup pose", "still", 0.5f, Hand, 30, 1, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SkeletonPose pose = Sample(c.animation, c.time);
        const engine::BonePose& bone = pose.Bones()[static_cast<std::size_t>(c.bone)];
        EXPECT_NEAR(bone.Rotation, c.rotation, 1e-4f);
        EXPECT_NEAR(bone.X, c.x, 1e-5f);
        EXPECT_NEAR(bone.Y, c.y, 1e-5f);
        EXPECT_NEAR(bone.ScaleX, c.scaleX, 1e-5f);
        EXPECT_NEAR(bone.ScaleY, c.scaleY, 1e-5f);
    }
}

TEST_F(SkeletonPoseTests, BonesCarryTheirChildren) {
    // The arm at (1, 0) turned a quarter: the hand, one unit along the arm, is at (1, 1); the
    // hand's own 30 + 15 degrees and x scale of 2 turn and stretch what it holds.
    const SkeletonPose pose = Sample("turn", 0.5f);
    const engine::BoneMatrix& hand = pose.Matrices()[Hand];
    // Applying the matrix to the origin gives the place of the bone itself.
    EXPECT_EQ(hand.Apply({0, 0}), engine::Vector2(1, 1));
    // Subtracting the transformed origin removes the translation and leaves only rotation and
    // scale.
    const engine::Vector2 along = hand.Apply({1, 0}) - hand.Apply({0, 0});
    EXPECT_NEAR(along.magnitude(), 2.0f, 1e-5f);
    // The arm's 90 degrees plus the hand's 45.
    EXPECT_NEAR(engine::Mathf::Atan2(along.y, along.x) * engine::Mathf::Rad2Deg, 135.0f, 1e-3f);
}

TEST_F(SkeletonPoseTests, SlotColourAndAttachmentFollowTheirKeys) {
    const SkeletonPose early = Sample("fade", 0.25f);
    EXPECT_NEAR(early.Slots()[0].Tint.a, 0.75f, 1e-5f);
    EXPECT_EQ(early.Slots()[0].Attachment, 0) << "before its first key the slot keeps what it showed";
    // Shows -1 once the hiding key is reached, while the sample at 0.25 s above still has
    // attachment 0.
    EXPECT_EQ(Sample("fade", 0.5f).Slots()[0].Attachment, -1);
    EXPECT_EQ(Sample("fade", 0.5f).Slots()[1].Attachment, 1) << "unkeyed slots keep their setup attachment";
}

TEST_F(SkeletonPoseTests, TheAnimationStatePosesAtEachEntrysTrackTime) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    auto& state = skeleton->animationState();
    auto turn = state.SetAnimation(0, "turn", true);
    // Reused for every call below. Pose must start again from the setup values each time, or the
    // relative keys would pile up.
    SkeletonPose pose;
    RunFrames(15); // 0.25 s
    pose.Pose(Data(), state);
    // The turn covers 90 degrees in 0.5 s, which is 180 per second, so 15 frames give about 45.
    EXPECT_NEAR(pose.Bones()[Arm].Rotation, 15 * Frame() * 180.0f, 1e-3f);

    RunFrames(60); // 1.25 s: a loop wraps round to 0.25 s
    pose.Pose(Data(), state);
    // After 75 frames the track time is about 1.25 s. The clip lasts 1 s, so the loop leaves 0.25
    // s and the arm is at about 45 again.
    EXPECT_NEAR(pose.Bones()[Arm].Rotation, (75 * Frame() - 1.0f) * 180.0f, 1e-3f);
    // Takes effect at the next Pose without a new frame: the same track time is now held at the
    // end of the clip, past the last key, instead of being wrapped.
    turn->Loop = false;
    pose.Pose(Data(), state);
    EXPECT_NEAR(pose.Bones()[Arm].Rotation, 90.0f, 1e-4f) << "a finished entry holds its last pose";

    // A higher track's keys lie over the lower track's; what it does not key shows through.
    state.SetAnimation(1, "stretch", false);
    pose.Pose(Data(), state);
    EXPECT_NEAR(pose.Bones()[Arm].Rotation, 90.0f, 1e-4f);
    // No frame has run since the stretch was set, so it is posed at time 0, where the hand still
    // has its setup scale. Its rotation of 45 comes from the track below.
    EXPECT_NEAR(pose.Bones()[Hand].ScaleX, 2.0f, 1e-5f);
    EXPECT_NEAR(pose.Bones()[Hand].Rotation, 45.0f, 1e-4f);
}

TEST_F(SkeletonPoseTests, AReplacedEntryBlendsIntoTheNewOneOverTheMix) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    auto& state = skeleton->animationState();
    state.SetAnimation(0, "turn", false);
    RunFrames(60); // the arm at 90
    auto still = state.SetAnimation(0, "still", false);
    // Set on the returned entry before the next frame, so the whole blend uses this length.
    still->MixDuration = 0.5f;
    SkeletonPose pose;
    pose.Pose(Data(), state);
    EXPECT_NEAR(pose.Bones()[Arm].Rotation, 90.0f, 1e-4f) << "the mix starts from the old pose";
    RunFrames(15);
    pose.Pose(Data(), state);
    // The weight of the old pose falls linearly with the mix time. After 15 frames, about 0.25 s
    // of 0.5 s, the arm is half way from 90 to 0, at about 45.
    EXPECT_NEAR(pose.Bones()[Arm].Rotation, 90.0f * (1.0f - still->MixTime() / 0.5f), 1e-3f);
    // The hand goes from 45 back to its setup rotation of 30, so it loses 15 degrees over the mix
    // and stands near 37.5 half way.
    EXPECT_NEAR(pose.Bones()[Hand].Rotation, 45.0f - 15.0f * still->MixTime() / 0.5f, 1e-3f);
    RunFrames(20);
    // Thirty-five frames are about 0.58 s, longer than the mix, so the old entry must have been
    // let go by now.
    ASSERT_EQ(still->MixingFrom(), nullptr);
    pose.Pose(Data(), state);
    EXPECT_NEAR(pose.Bones()[Arm].Rotation, 0.0f, 1e-4f);
}

TEST_F(SkeletonPoseTests, EntriesOfAnEarlierSkeletonDoNotReachPastTheBones) {
    // The entry keeps its clip when the data is swapped for a skeleton without bones.
    SkeletonAnimation* skeleton = MakeSkeleton();
    // This clip has keys for the hand, bone 2, and the entry goes on holding it.
    skeleton->animationState().SetAnimation(0, "stretch", false);
    SkeletonData bare;
    bare.AddAnimation({"still", 1.0f, {}, {}, {}, {}});
    SkeletonPose pose;
    // Poses with data that is not what the entry was made from. Bone indices in the clip must be
    // checked against the skeleton given here, which has no bones at all.
    pose.Pose(bare, skeleton->animationState());
    pose.UpdateMatrices(bare);
    EXPECT_TRUE(pose.Bones().empty());
    EXPECT_TRUE(pose.Slots().empty());
}

TEST_F(SkeletonPoseTests, FaultyDrawingDataIsReportedWhereItIsAndKeepsNothing) {
    // These three fragments form a sound skeleton in which bone, slot and attachment refer to each
    // other by name. Each case swaps or adds one piece, so the reported fault can only come from
    // that piece.
    const std::string bones = R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])";
    const std::string slots = R"("slots": [{"name": "hand", "bone": "arm", "attachment": "fist"}])";
    const std::string attachments =
        R"("attachments": [{"name": "fist", "slot": "hand", "type": "circle", "radius": 0.5}])";
    // The animation text is pasted in directly after the duration, so it must be empty or begin
    // with a comma, which withAnimation puts in front.
    auto skeleton = [&](std::string b, std::string s, std::string a, std::string animation) {
        return "{" + b + ", " + s + ", " + a + R"(, "animations": [{"name": "wave", "duration": 1)" + animation + "}]}";
    };
    auto withBones = [&](std::string b) { return skeleton(b, slots, attachments, ""); };
    auto withSlots = [&](std::string s) { return skeleton(bones, s, attachments, ""); };
    auto withAttachments = [&](std::string a) { return skeleton(bones, slots, a, ""); };
    auto withAnimation = [&](std::string animation) { return skeleton(bones, slots, attachments, ", " + animation); };
    struct Case {
        std::string json;
        const char* path;
        const char* message;
    };
    // Paths give the place of the fault, with list positions counted from 0. For a key out of
    // order it is the later one, as in rotate[1].time, where 0.2 follows 0.5. In the first row the
    // parent does exist but comes after its child, which is refused.
    const Case cases[] = {
        {withBones(R"("bones": [{"name": "arm", "parent": "root"}, {"name": "root"}])"), "bones[0].parent",
         "no earlier bone named \"root\""},
        {withBones(R"("bones": [{"name": "root"}, {"name": "root"}])"), "bones[1].name", "listed twice"},
        {withBones(R"("bones": [{"name": "root", "rotation": "fast"}])"), "bones[0].rotation", "expected a number"},
        {withBones(R"("bones": {})"), "bones", "expected an array"},
        {withSlots(R"("slots": [{"name": "hand", "bone": "leg"}])"), "slots[0].bone", "no bone named \"leg\""},
        {withSlots(R"("slots": [{"name": "hand", "bone": "arm", "attachment": "palm"}])"), "slots[0].attachment",
         "no attachment named \"palm\""},
        {withSlots(R"("slots": [{"name": "hand", "bone": "arm", "color": "red"}])"), "slots[0].color", "not a colour"},
        {withAttachments(R"("attachments": [{"name": "fist", "slot": "foot", "type": "circle", "radius": 1}])"),
         "attachments[0].slot", "no slot named \"foot\""},
        {withAttachments(R"("attachments": [{"name": "fist", "slot": "hand", "type": "star"}])"), "attachments[0].type",
         "unknown shape \"star\""},
        {withAttachments(R"("attachments": [{"name": "fist", "slot": "hand", "type": "circle", "radius": 0}])"),
         "attachments[0].radius", "greater than 0"},
        {withAttachments(R"("attachments": [{"name": "fist", "slot": "hand", "type": "box", "width": 1}])"),
         "attachments[0].height", "is missing"},
        {withAttachments(R"("attachments": [{"name": "fist", "slot": "hand", "type": "polygon",
                                             "points": [[0, 0], [1, 0], [0.2, 0.2], [0, 1]]}])"),
         "attachments[0].points", "convex"},
        {withAttachments(
             R"("attachments": [{"name": "fist", "slot": "hand", "type": "polygon", "points": [[0, 0], [1, 0]]}])"),
         "attachments[0].points", "at least 3"},
        {withAttachments(R"("attachments": [{"name": "fist", "slot": "hand", "type": "polygon",
                                             "points": [[0, 0], [1, 0], [2, 0]]}])"),
         "attachments[0].points", "no area"},
        {withAttachments(R"("attachments": [{"name": "fist", "slot": "hand", "type": "circle", "radius": 1,
                                             "outline": {"color": "#000000"}}])"),
         "attachments[0].outline.width", "is missing"},
        {withAnimation(R"("bones": {"leg": {"rotate": []}})"), "animations[0].bones.leg", "no bone named \"leg\""},
        {withAnimation(R"("bones": {"arm": {"spin": []}})"), "animations[0].bones.arm.spin", "unknown timeline"},
        {withAnimation(R"("bones": {"arm": {"rotate": [{"time": 0.5, "angle": 1}, {"time": 0.2, "angle": 2}]}})"),
         "animations[0].bones.arm.rotate[1].time", "comes before"},
        {withAnimation(R"("bones": {"arm": {"rotate": [{"time": 1.5, "angle": 1}]}})"),
         "animations[0].bones.arm.rotate[0].time", "after the end"},
        {withAnimation(R"("bones": {"arm": {"rotate": [{"time": 0}]}})"), "animations[0].bones.arm.rotate[0].angle",
         "is missing"},
        {withAnimation(R"("bones": {"arm": {"scale": [{"time": 0, "x": 1, "curve": "bezier"}]}})"),
         "animations[0].bones.arm.scale[0].curve", "\"linear\" or \"stepped\""},
        {withAnimation(R"("slots": {"hand": {"attachment": [{"time": 0, "name": "palm"}]}})"),
         "animations[0].slots.hand.attachment[0].name", "no attachment named \"palm\""},
        {withAnimation(R"("slots": {"hand": {"color": [{"time": 0}]}})"), "animations[0].slots.hand.color[0].color",
         "is missing"},
        {withAnimation(R"("slots": {"foot": {"color": []}})"), "animations[0].slots.foot", "no slot named \"foot\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto json = engine::ParseJson(c.json, "arm.json", error);
        // Every case must parse as JSON, so that the errors below come from Read and not from the
        // parser.
        ASSERT_TRUE(json) << error;
        SkeletonData data;
        // Put in beforehand to show that a failed read leaves the existing animations alone and
        // does not add the file's own "wave".
        data.AddAnimation({"kept", 1.0f, {}, {}, {}, {}});
        engine::ReadContext context("arm.json");
        engine::LogCapture log;
        engine::Read(*json, data, context);
        ASSERT_FALSE(context.errors.empty());
        // Only the first error is compared; a fault may bring others after it.
        EXPECT_EQ(context.errors[0].path, c.path);
        // Looks for a part of the message, so its wording around that part may change.
        EXPECT_NE(context.errors[0].message.find(c.message), std::string::npos) << context.errors[0].message;
        EXPECT_TRUE(log.Contains(std::string("arm.json: ") + c.path, engine::LogLevel::Error)) << log.Joined();
        // Bones are empty even when the fault lies in a slot or an animation, so nothing may be
        // stored until the whole file has been read without error.
        EXPECT_TRUE(data.Bones().empty());
        EXPECT_TRUE(data.Slots().empty());
        ASSERT_EQ(data.Animations().size(), 1u);
        EXPECT_EQ(data.Animations()[0]->Name, "kept");
    }
    // The frame of every case reads cleanly on its own.
    SkeletonData data;
    engine::ReadContext context("arm.json");
    std::string error;
    // Checks the fragments themselves, with an empty event list added. If they were faulty, the
    // cases above could pass for the wrong reason.
    engine::Read(*engine::ParseJson(withAnimation(R"("events": [])"), "arm.json", error), data, context);
    EXPECT_TRUE(context.errors.empty());
    EXPECT_EQ(data.Slots().size(), 1u);
}

} // namespace
