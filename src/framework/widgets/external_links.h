#pragma once
#include "engine/core/ref.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"
#include "framework/ui/ordered_view.h"

namespace engine::widgets {

// Something that leads out of the game (a link, a store card) and so must hide while a panel or
// an advert covers it.
class IExternalLinkView {
 public:
  virtual ~IExternalLinkView() = default;
  // A static link lies at the bottom of the overlay views: it shows only while nothing else is
  // there. Any other link comes on top when it is added.
  virtual bool IsStatic() const = 0;
  virtual void Show(bool param) = 0;
};

// Registers external links in the ordered overlay views, each through a wrapper that tells the
// link whether to show; one wrapper a link, however often it is added.
class ExternalLinksManager {
 public:
  static constexpr const char* kTag = "ExternalLink Views: ";

  static void AddLink(IExternalLinkView* view);
  static void DeleteLink(IExternalLinkView* view);
  static bool Contains(const IExternalLinkView* view);

  class ExternalLinkOrderedView : public IOrderedView {
   public:
    explicit ExternalLinkOrderedView(IExternalLinkView* linked) : view(linked), alive_(linked) {}
    bool operator==(const ExternalLinkOrderedView& other) const { return view == other.view; }
    // A link that is Tracked and already destroyed is told nothing.
    void OnVisibilityChanged(bool visible) override {
      if (!alive_.IsSet() || alive_) view->Show(visible);
    }

    IExternalLinkView* view;

   private:
    Ref<IExternalLinkView> alive_;  // set only for a Tracked link
  };
};

// An external link in a scene: registered while enabled, and shown or hidden through the
// events bound in the scene.
class ExternalLinkComponent : public Component, public IExternalLinkView {
 public:
  bool is_static = false;
  BoundEvent OnExternalLinkHide;
  BoundEvent OnExternalLinkShow;

  bool IsStatic() const override { return is_static; }
  void Show(bool param) override;
  void OnEnable() override { CreateLink(); }
  void OnDisable() override { DestroyLink(); }
  void CreateLink() { ExternalLinksManager::AddLink(this); }
  void DestroyLink() { ExternalLinksManager::DeleteLink(this); }

  template <class D>
  static void Describe(D& d) {
    d.Field("is_static", &ExternalLinkComponent::is_static);
    d.Field("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide);
    d.Field("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow);
    d.Method("CreateLink", &ExternalLinkComponent::CreateLink);
    d.Method("DestroyLink", &ExternalLinkComponent::DestroyLink);
  }
};

}  // namespace engine::widgets
