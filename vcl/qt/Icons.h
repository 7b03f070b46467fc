#pragma once
// Pictures of buttons from the desktop's icon theme.
#include <QIcon>
#include <string>

// Makes sure an installed full icon theme fills what the desktop's theme lacks;
// best called before the first icon is looked up.
void PrepareIconTheme();

// The first icon of the names (separated by commas or blanks) that the desktop's
// icon theme, or another installed theme, has; else a standard icon of the style.
// An empty name list gives a null icon.
QIcon ThemeIcon(const std::string& names);

class QAbstractButton;
// Gives the button the glyph's icon when the glyph's names changed since it was last shown.
void ShowGlyph(QAbstractButton* button, const std::string& names);
