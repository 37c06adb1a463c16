/*
 * Lets references notice that their target is gone. Each `Referent` borrows a counter and
 * remembers its value; expiry raises the counter, so every copied `Lifeline` stops matching, and
 * the cell returns to the pool.
 */
#include "platform/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tumble {
namespace {

struct Generations {
  // A deque, because growing at the end leaves existing cells in place and lifelines point into
  // them.
  std::deque<uint32_t> cells;
  std::vector<uint32_t*> unused;
};

/// Never freed, because a static `Ref` may be read at any time.
Generations& TheGenerations() {
  static auto* const generations = new Generations;
  return *generations;
}

}  // namespace

Referent::Referent() {
  auto& [cells, unused] = TheGenerations();
  if (unused.empty()) unused.push_back(&cells.emplace_back(0));
  lifeline_.cell_ = unused.back();
  // A reused cell keeps its count, so lifelines of earlier borrowers still mismatch.
  lifeline_.generation_ = *lifeline_.cell_;
  unused.pop_back();
}

Referent::~Referent() { Expire(); }

void Referent::Expire() {
  // After an early `Expire` the destructor calls again; the cell must not enter the pool twice.
  if (!lifeline_.IsAlive()) return;
  ++*lifeline_.cell_;
  TheGenerations().unused.push_back(lifeline_.cell_);
}

std::string Referent::Describe() const { return ClassName(typeid(*this)); }

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : type.name();
  // Cut before searching for "::", or a scope inside the template arguments would be found.
  name = name.substr(0, name.find_first_of("<*"));
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("used an empty reference to " + ClassName(pointerType));
}

}  // namespace tumble
