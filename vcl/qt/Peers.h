#pragma once
// Shows forms and everything on them through the Qt peers.
class QWidget;
class TForm;

// Makes the form's window and a peer for every control on it, once; returns the window.
QWidget* AttachPeers(TForm& form);
// The form's window, or nullptr while it has none.
QWidget* FormWindow(const TForm& form);
// Shows the form's window where and how the form says, attaching the peers first.
QWidget* ShowFormWindow(TForm& form, bool modal);
// Deletes the window of every form of the application; the forms stay as they are.
void DetachAllPeers();
