#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

/// Every asset of the content. Assets of different classes may share a name.
class Assets {
 public:
  explicit Assets(Engine& engine) : engine_(engine) {}
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;
  ~Assets();

  /// Null when no asset of that class has that name.
  template <class T>
  T* Find(std::string_view name) const {
    return static_cast<T*>(Find(name, &Codec<Ref<T>>::Accepts));
  }
  Asset* Find(std::string_view name, Reading::Filter accepts) const;

  /// In the order of their files' paths, and as written within a file.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const Entry& entry : entries_) {
      if (T* match = dynamic_cast<T*>(entry.asset.get())) found.push_back(match);
    }
    return found;
  }

  /// An enabled asset with its class's defaults. It is the caller's, and no search finds it.
  template <class T>
  std::unique_ptr<T> Make(std::string name = {}) const {
    auto asset = std::make_unique<T>();
    Adopt(*asset, std::move(name));
    static_cast<Asset&>(*asset).OnEnable();
    return asset;
  }

 private:
  friend class Engine;
  friend class Reading;

  struct Entry {
    std::unique_ptr<Asset> asset;
    std::vector<size_t> needs;  ///< The entries that its fields refer to.
    bool enabled = false;
  };

  /// Reads every file under assets/ and materials/.
  void Load();
  void EnableAll();
  void Enable(size_t index);
  void DisableAll();
  void Declare(const Node::Member& description);
  void Adopt(Asset& asset, std::string name) const;
  /// As `Find`, and notes that the asset being read needs the one found.
  Asset* Link(std::string_view name, Reading::Filter accepts);
  std::optional<size_t> IndexOf(std::string_view name, Reading::Filter accepts) const;

  Engine& engine_;
  std::vector<Entry> entries_;
  std::multimap<std::string, size_t, std::less<>> byName_;
  std::optional<size_t> beingRead_;
};

}  // namespace engine
