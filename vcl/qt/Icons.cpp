/*
 * Finds button pictures in the desktop's icon theme. ThemeIcon splits a list of names, sets up a
 * fallback theme once, then tries each given name, then each name's alternatives, each also in its
 * symbolic variant. If none is found, it uses a standard icon of the style chosen by the first
 * name. ShowGlyph stores the names on the button as a property, so the icon is looked up again
 * only when the names change.
 */
#include "vcl/qt/Icons.h"
#include "vcl/qt/QtConvert.h"
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QAbstractButton>
#include <QStyle>
#include <map>

// A desktop without a theme of its own (a bare window manager) leaves Qt with
// "hicolor", which has no action icons; an installed full theme fills the gaps.
void PrepareIconTheme() {
    // The flag is set before the search, so a search that finds no theme is not repeated on later
    // calls.
    static bool chosen = false;
    if (chosen) return;
    chosen = true;
    // Themes are tried in this order, and the first one with an index file in any search path
    // wins.
    for (const char* theme : {"Adwaita", "breeze", "oxygen", "gnome", "Tango", "elementary"}) {
        for (const QString& dir : QIcon::themeSearchPaths())
            if (QDir(dir).exists(QString::fromLatin1(theme) + "/index.theme")) {
                QIcon::setFallbackThemeName(QString::fromLatin1(theme));
                // Icons looked up before (the style's own) are looked up again.
                QIcon::setThemeName(QIcon::themeName());
                return;
            }
    }
}

// Names that some themes lack, with the names other themes give the same picture.
static QStringList Alternatives(const QString& name) {
    static const std::map<QString, QStringList> map = {
        {"user-identity", {"avatar-default", "system-users"}},
        {"view-list-details", {"view-list", "format-justify-fill"}},
        {"office-chart-line", {"x-office-spreadsheet", "utilities-system-monitor"}},
        {"text-html", {"web-browser", "x-office-document"}},
        {"document-edit", {"accessories-text-editor"}},
    };
    auto it = map.find(name);
    // An unknown name gives an empty list and so adds no candidates.
    return it == map.end() ? QStringList() : it->second;
}

static QStyle::StandardPixmap StandardFor(const QString& name) {
    static const std::map<QString, QStyle::StandardPixmap> map = {
        {"document-new", QStyle::SP_FileIcon},
        {"document-open", QStyle::SP_DialogOpenButton},
        {"document-save", QStyle::SP_DialogSaveButton},
        {"document-edit", QStyle::SP_FileDialogDetailedView},
        {"view-list-details", QStyle::SP_FileDialogListView},
        {"user-identity", QStyle::SP_DirHomeIcon},
        {"help-about", QStyle::SP_MessageBoxInformation},
        {"help-contents", QStyle::SP_DialogHelpButton},
        {"office-chart-line", QStyle::SP_FileDialogContentsView},
        {"text-html", QStyle::SP_FileLinkIcon},
        {"zoom-in", QStyle::SP_FileDialogContentsView},
        {"edit-find", QStyle::SP_FileDialogContentsView},
        {"window-close", QStyle::SP_DialogCloseButton},
        {"list-add", QStyle::SP_ArrowRight},
        {"list-remove", QStyle::SP_DialogDiscardButton},
        {"edit-delete", QStyle::SP_TrashIcon},
        {"dialog-ok", QStyle::SP_DialogOkButton},
        {"dialog-cancel", QStyle::SP_DialogCancelButton},
    };
    auto it = map.find(name);
    // A name without an entry gets the generic file icon.
    return it == map.end() ? QStyle::SP_FileIcon : it->second;
}

QIcon ThemeIcon(const std::string& names) {
    // For example "edit-find, zoom-in" gives "edit-find" and "zoom-in"; runs of separators and
    // separators at the ends make no empty names.
    const QStringList list = QtText(names).split(QRegularExpression("[,;\\s]+"), Qt::SkipEmptyParts);
    if (list.isEmpty()) return QIcon();
    PrepareIconTheme();
    QStringList candidates = list;
    // Alternatives are added after all the given names. For "user-identity document-new" the order
    // is user-identity, document-new, avatar-default, system-users.
    for (const QString& name : list) candidates << Alternatives(name);
    for (const QString& name : candidates) {
        // Newer themes keep some action icons only in their symbolic variant.
        for (const QString& candidate : {name, name + "-symbolic"})
            if (QIcon::hasThemeIcon(candidate)) return QIcon::fromTheme(candidate);
    }
    // Only the first name picks the standard icon, even when a later name has an entry of its own.
    return QApplication::style()->standardIcon(StandardFor(list.front()));
}

void ShowGlyph(QAbstractButton* button, const std::string& names) {
    const QString key = QtText(names);
    // A repeated call with the same names returns here, without looking up the icon again.
    if (button->property("glyph") == QVariant(key)) return;
    button->setProperty("glyph", key);
    button->setIcon(ThemeIcon(names));
}
