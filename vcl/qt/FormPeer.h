#pragma once
// A form as a top-level window: caption, client size, border, colour, state and place.
#include "vcl/Forms.h"
#include "vcl/qt/ControlPeer.h"

class QtFormPeer : public QtControlPeer {
public:
    // parent: the window that the new one belongs to (the main form's), or nullptr.
    QtFormPeer(TForm* form, QWidget* parent);
    TForm& Form() const { return *static_cast<TForm*>(Control()); }
    // Shows the window where and how the form says, with the focus on the form's
    // active control; modal windows block the others.
    void ShowWindow(bool modal);
    // Brings the window to the front; its active control takes the focus unless it has it.
    void TakeFocus() override;

protected:
    void Sync() override;
    void ApplyGeometry() override {}
    // A form is shown by the message loop or ShowModal, and hidden when the control hides.
    void ApplyVisible() override;
    bool PaintsColor() const override { return true; }

private:
    void FocusActiveControl(bool always);
    void Place();
    Qt::WindowFlags Flags() const;
    bool FixedSize() const;
};
