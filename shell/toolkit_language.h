// The toolkit's own words (the page window menu's 恢复/关闭, standard buttons) in Chinese, like
// the course, whatever the desktop's language.
#pragma once

class QCoreApplication;

namespace sc {

// Installs the toolkit translation embedded at build time; false when the build had none.
bool installToolkitChinese(QCoreApplication& app);

} // namespace sc
