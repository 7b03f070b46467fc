#pragma once
// Conversions between the controls' values and Qt's: UTF-8 text, 0x00BBGGRR
// colours and the class library's font names.
#include "vcl/Graphics.h"
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

inline QString QtText(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
inline std::string StdText(const QString& text) { return text.toStdString(); }

// Line ends as the class library writes them (CR LF) become Qt's LF; so do a lone
// CR or LF and an LF followed by a CR.
QString QtMultiLineText(const std::string& utf8);

inline QColor QtColor(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The font as a Linux desktop shows it: the old bitmap sans-serif faces map to
// the desktop's sans-serif family at the same point size.
QFont QtFont(const TFont& font);
