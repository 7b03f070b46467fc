#pragma once
// How the windows lay out their controls: each one created on its parent, named as
// the form designer names it and placed at its bounds, in one call.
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
