/*
 * Maps command-table names to handlers. Registration rejects any name the table lacks and any
 * second registration of a name. Find returns a pointer to the stored handler, or nullptr.
 */
#include "gui/app/command_registry.h"

#include <stdexcept>

#include "app/commands.h"

namespace osmet {

void CommandRegistry::Register(std::string_view name, Handler handler) {
  if (FindCommand(name) == nullptr) {
    throw std::logic_error("CommandRegistry: no menu item " + std::string(name) + " in the command table");
  }
  if (!handlers_.emplace(std::string(name), std::move(handler)).second) {
    throw std::logic_error("CommandRegistry: " + std::string(name) + " registered twice");
  }
}

const CommandRegistry::Handler* CommandRegistry::Find(std::string_view name) const {
  const auto found = handlers_.find(name);
  return found == handlers_.end() ? nullptr : &found->second;
}

}  // namespace osmet
