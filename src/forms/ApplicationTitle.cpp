#include "ApplicationTitle.h"

QString TitleFromExecutablePath(const QString& Path)
{
    const qsizetype LastSeparator = qMax(Path.lastIndexOf(u'/'), Path.lastIndexOf(u'\\'));
    QString Name = Path.mid(LastSeparator + 1);
    const qsizetype FirstDot = Name.indexOf(u'.');
    if (FirstDot >= 0)
        Name.truncate(FirstDot);
    if (Name.isEmpty())
        return Name;
    // The first character may be a surrogate pair; keep it whole.
    const qsizetype FirstLength = Name.front().isHighSurrogate() && Name.size() > 1 ? 2 : 1;
    return Name.left(FirstLength) + Name.mid(FirstLength).toLower();
}
