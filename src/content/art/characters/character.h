#pragma once

#include "platform/scene/object.h"

namespace tumble::art {

inline constexpr int kSkinCount = 11;

/// The skeleton that all skins share. `Root` stands between the feet, and squashes and stretches the whole figure.
enum class Bone { Root, Body, Head, LeftArm, RightArm, Tail, LeftLeg, RightLeg };
inline constexpr int kBoneCount = 8;

/// What the player reads in the shop.
const char* SkinName(int skin);

/// An active child, 2 m tall, feet at its origin and facing +z, with its skinned mesh and its `Animator`.
Object& AddSkin(Object& parent, int skin, Vec3 localPosition = {});

/// A child that moves with a bone of `skin`. At rest it shares the skin's origin, so things are placed in it as they
/// stand on the whole figure.
Object& AddAttachment(Object& skin, Bone bone, std::string name);

enum class Footwear { WingedShoes, SpringBoots };

/// A pair over the feet of `skin`, as one inactive child.
Object& AddFootwear(Object& skin, Footwear footwear);

}  // namespace tumble::art
