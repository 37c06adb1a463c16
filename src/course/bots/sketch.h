#pragma once

#include "platform/core/color.h"
#include "platform/scene/object.h"

// Debug drawing in world space. The lines are components of `sketch`: destroy that object to rub them out.
namespace tumble::course {

void SketchLine(Object& sketch, Vec3 from, Vec3 to, Color color, float width = 0.04f);
void SketchSphere(Object& sketch, Vec3 center, float radius, Color color);

}  // namespace tumble::course
