#pragma once
// A joint set up axis by axis in its frame (x = axis, y = secondaryAxis, z = x × y): each linear
// and angular axis locked, limited or free, with drives pulling towards the target pose.

#include <array>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Joint.h"

namespace engine {

class ConfigurableJoint : public Joint {
    BRAKKEL_COMPONENT(ConfigurableJoint, Joint)

public:
    Vector3 secondaryAxis{0.0f, 1.0f, 0.0f};
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    /// Drive targets in the joint frame: metres, and degrees about x, y, z.
    Vector3 targetPosition;
    Vector3 targetAngles;

    // Limits (metres for the linear one, degrees for the angular ones) and drives are values:
    // read, change and write back, as the game's code does.
    SoftJointLimit linearLimit() const { return ToLimit(linearLimit_); }
    void SetLinearLimit(const SoftJointLimit& v) { linearLimit_ = FromLimit(v); }
    SoftJointLimit lowAngularXLimit() const { return ToLimit(lowAngularXLimit_); }
    void SetLowAngularXLimit(const SoftJointLimit& v) { lowAngularXLimit_ = FromLimit(v); }
    SoftJointLimit highAngularXLimit() const { return ToLimit(highAngularXLimit_); }
    void SetHighAngularXLimit(const SoftJointLimit& v) { highAngularXLimit_ = FromLimit(v); }
    SoftJointLimit angularYLimit() const { return ToLimit(angularYLimit_); }
    void SetAngularYLimit(const SoftJointLimit& v) { angularYLimit_ = FromLimit(v); }
    SoftJointLimit angularZLimit() const { return ToLimit(angularZLimit_); }
    void SetAngularZLimit(const SoftJointLimit& v) { angularZLimit_ = FromLimit(v); }
    JointDrive xDrive() const { return ToDrive(xDrive_); }
    void SetXDrive(const JointDrive& v) { xDrive_ = FromDrive(v); }
    JointDrive yDrive() const { return ToDrive(yDrive_); }
    void SetYDrive(const JointDrive& v) { yDrive_ = FromDrive(v); }
    JointDrive zDrive() const { return ToDrive(zDrive_); }
    void SetZDrive(const JointDrive& v) { zDrive_ = FromDrive(v); }
    JointDrive angularXDrive() const { return ToDrive(angularXDrive_); }
    void SetAngularXDrive(const JointDrive& v) { angularXDrive_ = FromDrive(v); }
    JointDrive angularYZDrive() const { return ToDrive(angularYZDrive_); }
    void SetAngularYZDrive(const JointDrive& v) { angularYZDrive_ = FromDrive(v); }

    static void Reflect(TypeBuilder<ConfigurableJoint>& type);

protected:
    JointSetup Describe() const override;
    Vector3 SecondaryAxis() const override { return secondaryAxis; }

private:
    // Stored flat so that prefabs can set them: limits as (limit, bounciness, spring, damper),
    // drives as (positionSpring, positionDamper, maximumForce).
    using LimitValues = std::array<float, 4>;
    using DriveValues = std::array<float, 3>;
    static SoftJointLimit ToLimit(const LimitValues& v) { return {v[0], v[1], v[2], v[3]}; }
    static LimitValues FromLimit(const SoftJointLimit& l) { return {l.limit, l.bounciness, l.spring, l.damper}; }
    static JointDrive ToDrive(const DriveValues& v) { return {v[0], v[1], v[2]}; }
    static DriveValues FromDrive(const JointDrive& d) { return {d.positionSpring, d.positionDamper, d.maximumForce}; }

    LimitValues linearLimit_{}, lowAngularXLimit_{}, highAngularXLimit_{}, angularYLimit_{}, angularZLimit_{};
    DriveValues xDrive_{0, 0, 3.402823e38f}, yDrive_{0, 0, 3.402823e38f}, zDrive_{0, 0, 3.402823e38f};
    DriveValues angularXDrive_{0, 0, 3.402823e38f}, angularYZDrive_{0, 0, 3.402823e38f};
};

}  // namespace engine
