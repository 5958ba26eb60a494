#pragma once
// The actions of the menu items, registered by the features that own them
// under the item's name in the command table. The main window only routes a
// chosen item to its handler; a feature that arrives brings its own table.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace osmet {

class CommandRegistry {
 public:
  using Handler = std::function<void()>;

  // A name that the command table does not hold, or one registered twice,
  // is a programming error (logic_error).
  void Register(std::string_view name, Handler handler);
  bool Has(std::string_view name) const { return handlers_.contains(name); }
  // The handler of `name`; nullptr when there is none.
  const Handler* Find(std::string_view name) const;
  std::size_t Count() const { return handlers_.size(); }

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

// One row of a feature's command table: an item and the member doing it.
template <class Feature>
struct FeatureCommand {
  std::string_view name;
  void (Feature::*action)();
};

template <class Feature, std::size_t N>
void RegisterTable(CommandRegistry& registry, Feature& feature, const FeatureCommand<Feature> (&table)[N]) {
  for (const FeatureCommand<Feature>& row : table) {
    registry.Register(row.name, [&feature, action = row.action] { (feature.*action)(); });
  }
}

}  // namespace osmet
