#include "sdk/PlovikKitUI.h"

#include "engine/core/GameObject.h"
#include "sdk/PlovikKit.h"
#include "sdk/SdkLog.h"
#include "sdk/SdkObjects.h"

using PlovikKitInternal::SdkLog;

namespace {
engine::Ref<PlovikKitUI>& Single() {
    static engine::Ref<PlovikKitUI> ui;
    return ui;
}
}  // namespace

PlovikKitUI& PlovikKitUI::Instance() {
    engine::Ref<PlovikKitUI>& ui = Single();
    if (!ui) ui = PlovikKitInternal::SdkObjects::CreatePersistent<PlovikKitUI>(kObjectName, false);
    return *ui;
}

void PlovikKitUI::ShowPopup() {
    SdkLog::Log("PlovikKitUI ShowPopup");
    Instance().gameObject()->SetActive(true);
}

bool PlovikKitUI::isOpen() {
    PlovikKitUI* ui = Single().get();
    return ui && ui->gameObject()->activeSelf();
}

engine::GameObject* PlovikKitUI::popupObject() { return Instance().gameObject(); }

engine::Event<bool>& PlovikKitUI::answered() {
    static engine::Event<bool> event;
    return event;
}

void PlovikKitUI::Accept() {
    PlovikKit::grantGdprConsent();
    Close(true);
}

void PlovikKitUI::Decline() { Close(false); }

void PlovikKitUI::Close(bool accepted) {
    gameObject()->SetActive(false);
    answered().Invoke(accepted);
}

