/*
 * Connects the language button to the bundle store: a change of target language greys the button,
 * shows the coming flag and waits for a new load, and OnDone undoes this. The subscription is made
 * on start and dropped on destruction, and it exists only if the localization storage is a bundle
 * store.
 */
#include "content/bundles/language_bundle_progress.h"

#include "content/bundles/localization_bundles.h"
#include "content/localization/lang_button.h"
#include "content/localization/localization_manager.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Null when the current storage is of another kind, so each caller has to test the result.
LocalizationBundles* BundleStore() {
  return dynamic_cast<LocalizationBundles*>(LocalizationManager::storage());
}

}  // namespace

void LanguageBundleProgress::Init() {
  BundleLoadingProgress::Init();
  langButton = Ref<LangButton>(GetObject().GetComponent<LangButton>());
  // An image or text that is already set is kept; only an empty reference is looked up among the
  // children.
  if (!progress) progress = Ref<ui::Image>(GetObject().GetComponentInChildren<ui::Image>());
  if (progress) progress->SetEnabled(false);
  if (!percent) percent = Ref<ui::Text>(GetObject().GetComponentInChildren<ui::Text>());
}

void LanguageBundleProgress::OnStart() {
  if (LocalizationBundles* store = BundleStore()) {
    store->OnTargetChanged.Add(this, &LanguageBundleProgress::OnTargetChanged);
    // Remembers that a subscription was made, so OnDestroy has nothing to remove when there was no
    // store at start.
    listening_ = true;
  }
}

void LanguageBundleProgress::OnDestroy() {
  if (!listening_) return;
  // The store may have been replaced meanwhile; removing from the current one is harmless.
  if (LocalizationBundles* store = BundleStore())
    store->OnTargetChanged.Remove(this, &LanguageBundleProgress::OnTargetChanged);
}

void LanguageBundleProgress::OnTargetChanged(Languages::Language target) {
  LangButton* button = langButton.Get();
  if (button && button->GetButtonImage()) button->GetButtonImage()->Tint = kWaitingTint;
  if (ui::Image* image = progress.Get()) {
    image->SetEnabled(true);
    if (button) image->Source = button->GetLangSprite(target);
  }
  SetEnabled(true);
  AwaitNewLoad();
  // A target that is loaded already starts no download, so no load would ever end the wait.
  if (LocalizationBundles* store = BundleStore(); store && store->IsLanguageReady()) OnDone();
}

void LanguageBundleProgress::OnDone() {
  LangButton* button = langButton.Get();
  if (button && button->GetButtonImage()) button->GetButtonImage()->Tint = Color::White();
  if (ui::Image* image = progress.Get()) {
    // The flag is cleared as well as hidden, so the next wait does not begin with the previous
    // language's flag.
    image->Source.clear();
    image->SetEnabled(false);
  }
}

}  // namespace engine
