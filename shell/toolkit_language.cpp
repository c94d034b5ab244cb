#include "shell/toolkit_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace sc {

bool installToolkitChinese(QCoreApplication& app)
{
    // Once per application: a course started again in the same process (as the tests do) must
    // not stack a translator per start.
    static constexpr const char* name = "toolkitChinese";
    if (app.findChild<QTranslator*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QLatin1String(name));
    if (!translator->load(QStringLiteral(":/i18n/qtbase_zh_CN.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace sc
