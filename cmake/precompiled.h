// Library headers that nearly every file needs. None of the game's own: those change.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>
