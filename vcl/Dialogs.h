#pragma once
#include "vcl/Controls.h"

class TOpenDialog : public TComponent {
public:
    using TComponent::TComponent;
    std::string Filter;      // "Description|*.ext"
    std::string DefaultExt;  // as set in the form, e.g. "*.trasa"
    std::string FileName;
    std::string Title;
    // Runs the dialog; true with FileName set, false when cancelled.
    virtual bool Execute();
    virtual bool IsSave() const { return false; }
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;
    bool IsSave() const override { return true; }
};

// The simple message dialog: OK, no icon, the application title as caption.
void ShowMessage(const std::string& text);
