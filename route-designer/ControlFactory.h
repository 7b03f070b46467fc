#pragma once
// How the windows lay out their controls and file dialogs: each one created, named
// as the form designer names it and set up (a control at its bounds) in one call.
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include <string>

template <class T>
T* NewControl(TComponent* owner, TControl* parent, const std::string& name, int left, int top, int width,
              int height) {
    auto* control = new T(owner, parent);
    control->Name = name;
    control->SetBounds(left, top, width, height);
    return control;
}

inline TLabel* NewLabel(TComponent* owner, TControl* parent, const std::string& name, const std::string& caption,
                        int left, int top, int width, int height) {
    auto* label = NewControl<TLabel>(owner, parent, name, left, top, width, height);
    label->SetCaption(caption);
    return label;
}

// An open or save dialog for one kind of file.
template <class TDialog>
TDialog* NewFileDialog(TComponent* owner, const std::string& name, const std::string& filter,
                       const std::string& extension) {
    auto* dialog = new TDialog(owner);
    dialog->Name = name;
    dialog->Filter = filter;
    dialog->DefaultExt = extension;
    return dialog;
}
