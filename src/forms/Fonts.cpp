#include "Fonts.h"

#include <QStringList>

void InstallFontSubstitutes()
{
    // Liberation Sans has Arial's metrics; the old bitmap sans serif was
    // drawn to nearly the same widths.
    const QStringList SansSerif{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Arial"), QStringLiteral("Helvetica")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), SansSerif);
    QFont::insertSubstitutions(QStringLiteral("Arial"), SansSerif.mid(0, 2));
}

QFont ToQFont(const FontDescription& Description)
{
    QFont Font(QString::fromStdString(Description.Name));
    // A negative height is the character height in pixels; a positive one
    // includes the internal leading, which a pixel size approximates.
    Font.setPixelSize(Description.Height < 0 ? -Description.Height : Description.Height);
    Font.setBold(Description.Bold);
    return Font;
}
