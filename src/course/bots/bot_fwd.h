#pragma once

namespace tumble::course {

class BotConntrollerMovingToPoints;
using CourseBot = BotConntrollerMovingToPoints;

}  // namespace tumble::course
