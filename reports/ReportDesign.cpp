/*
 * Finds a design's controls by path and changes label captions. A path is split at its first dot,
 * the left part picks the section and the rest is looked up there, where the first control of that
 * name wins. The pointers returned lead into the section's vector, so adding controls can leave
 * them dangling.
 */
#include "reports/ReportDesign.h"

namespace reports {

ReportControl* ReportSection::control(const QString& controlName) {
    return const_cast<ReportControl*>(std::as_const(*this).control(controlName));
}

const ReportControl* ReportSection::control(const QString& controlName) const {
    for (const ReportControl& each : controls)
        if (each.name == controlName)
            return &each;
    return nullptr;
}

ReportControl* ReportDesign::control(const QString& path) {
    // The search is written once, in the const version; the cast only gives back the access this
    // non-const design already allows.
    return const_cast<ReportControl*>(std::as_const(*this).control(path));
}

const ReportControl* ReportDesign::control(const QString& path) const {
    const qsizetype dot = path.indexOf(u'.');
    if (dot < 0)
        return nullptr;
    const QStringView section = QStringView(path).first(dot);
    const QString name = path.mid(dot + 1);
    for (const ReportSection* each : {&Section4, &Section2, &Section1, &Section3, &Section5})
        if (each->name == section)
            return each->control(name);
    return nullptr;
}

bool ReportDesign::setCaption(const QString& path, const QString& caption) {
    ReportControl* label = control(path);
    if (!label || label->kind != ControlKind::Label)
        return false;
    label->caption = caption;
    return true;
}

} // namespace reports
