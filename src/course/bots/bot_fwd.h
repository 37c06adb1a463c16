#pragma once

namespace tumble::course {

class BotConntrollerMovingToPoints;

}  // namespace tumble::course
