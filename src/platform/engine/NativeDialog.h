#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Scene;

// A question put to the player in the platform's own dialog box, outside the
// game's picture: a title, a message and up to three answers, each with the
// action it runs on the main thread once chosen.
class NativeDialog {
 public:
  struct Button {
    std::string label;
    std::function<void()> action;
  };

  NativeDialog() = default;
  NativeDialog(std::string title, std::string message)
      : title_(std::move(title)), message_(std::move(message)) {}

  void SetAffirmativeButton(std::string label, std::function<void()> action) {
    affirmative_ = Button{std::move(label), std::move(action)};
  }
  void SetNeutralButton(std::string label, std::function<void()> action) {
    neutral_ = Button{std::move(label), std::move(action)};
  }
  void SetNegativeButton(std::string label, std::function<void()> action) {
    negative_ = Button{std::move(label), std::move(action)};
  }

  const std::string& title() const { return title_; }
  const std::string& message() const { return message_; }
  // The buttons that were set, affirmative first, then neutral, then negative.
  std::vector<Button> Buttons() const;

  // Hands a copy to the scene's dialog host; without one nothing is shown.
  void Show(const Scene& scene) const;

 private:
  std::string title_;
  std::string message_;
  std::optional<Button> affirmative_;
  std::optional<Button> neutral_;
  std::optional<Button> negative_;
};

// Where the platform puts native dialogs up.
class DialogHost {
 public:
  virtual ~DialogHost() = default;
  virtual void Open(const NativeDialog& dialog) = 0;
};

}  // namespace eng
