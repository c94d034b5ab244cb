# Installation and the two Debian packages: servo-course (the course, its launcher entry, icons,
# AppStream metainfo, man page and documents) and servo-course-tools (the authoring tool).
# Included once from the top-level CMakeLists.txt, after every target is defined.
include(GNUInstallDirs)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(generated_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
# Generated files carry the release date instead of the build date, so rebuilds are identical.
set(release_date_epoch 1797033600) # 2026-12-12, the date of the changelog's 1.0 entry
set(sanitized_run ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                  SOURCE_DATE_EPOCH=${release_date_epoch})

install(TARGETS servo-course RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT course)
install(TARGETS servo-course-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
install(FILES ${packaging_dir}/servo-course.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT course)
install(FILES ${packaging_dir}/io.github.hongyao_servo.servo_course.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT course)

# Icons: every PNG size and the SVG, all drawn by the same code as the window icon.
add_custom_command(OUTPUT ${generated_dir}/icons/hicolor/scalable/apps/servo-course.svg
  COMMAND ${sanitized_run} $<TARGET_FILE:servo-course-tool> icons ${generated_dir}/icons
  DEPENDS servo-course-tool
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${generated_dir}/icons/hicolor/scalable/apps/servo-course.svg)
install(DIRECTORY ${generated_dir}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT course)

# Man pages from the programs' own --help and --version; compressed as Debian policy asks.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(man_pages)
foreach(program servo-course servo-course-tool)
  if(program STREQUAL "servo-course")
    set(component course)
    set(summary "Simplified-Chinese training course on an AC servo drive system")
  else()
    set(component tools)
    set(summary "inspect and render the windows of the servo drive course")
  endif()
  set(page ${generated_dir}/man/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated_dir}/man
    COMMAND ${sanitized_run} ${HELP2MAN} --no-info --section=1 --name=${summary}
            --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${GZIP} -9nf ${page}
    DEPENDS ${program}
    COMMENT "Writing the man page of ${program}"
    VERBATIM)
  list(APPEND man_pages ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})

# Copyright and changelog in each package's documentation folder.
add_custom_command(OUTPUT ${generated_dir}/changelog.gz
  COMMAND ${GZIP} -9nc ${packaging_dir}/changelog > ${generated_dir}/changelog.gz
  DEPENDS ${packaging_dir}/changelog
  VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${generated_dir}/changelog.gz)
set(doc_packages servo-course servo-course-tools)
set(doc_components course tools)
foreach(package component IN ZIP_LISTS doc_packages doc_components)
  install(FILES ${packaging_dir}/copyright ${generated_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

# The README's gallery and the AppStream screenshots, rendered by the tool into docs/screenshots/:
#   cmake --build build --target screenshots      (then look at them and commit them)
set(screenshots_dir ${CMAKE_SOURCE_DIR}/docs/screenshots)
add_custom_target(screenshots
  COMMAND ${sanitized_run} $<TARGET_FILE:servo-course-tool> render show1 ${screenshots_dir}/title-screen.png --size 1024x768
  COMMAND ${sanitized_run} $<TARGET_FILE:servo-course-tool> render MDIForm1 ${screenshots_dir}/main-window.png --size 1024x768
  COMMAND ${sanitized_run} $<TARGET_FILE:servo-course-tool> render frmPR02 ${screenshots_dir}/parameter-card.png --size 1024x768
  COMMAND ${sanitized_run} $<TARGET_FILE:servo-course-tool> render Frm控制方式 ${screenshots_dir}/control-modes.png --size 1024x768
          --click "Check1(0)" --click "Check1(1)" --click "Check1(2)"
  COMMAND ${sanitized_run} $<TARGET_FILE:servo-course-tool> render FrmIF开关量输入 ${screenshots_dir}/signal-page.png --size 1024x768
          --click "Option1(3)"
  COMMAND ${sanitized_run} $<TARGET_FILE:servo-course-tool> render frm主回路 ${screenshots_dir}/wiring.png --size 1024x768
  DEPENDS servo-course-tool
  COMMENT "Rendering the screenshots into docs/screenshots/"
  VERBATIM)

# The Debian packages: `cpack` in the build folder writes both.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME servo-course)
set(CPACK_PACKAGE_VENDOR "HY Servo Course developers")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL course tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "HY Servo Course developers <hongyao-servo@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/hongyao-servo/servo-course")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Both programs draw the course's Chinese texts.
set(chinese_fonts "fonts-arphic-uming, fonts-wqy-zenhei")
set(CPACK_DEBIAN_COURSE_PACKAGE_NAME servo-course)
set(CPACK_DEBIAN_COURSE_PACKAGE_DEPENDS "${chinese_fonts}")
set(CPACK_DEBIAN_COURSE_PACKAGE_SUGGESTS servo-course-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME servo-course-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${chinese_fonts}")
# The web edition's fonts are cut down with fontTools (servo-course-tool web).
set(CPACK_DEBIAN_TOOLS_PACKAGE_RECOMMENDS "python3, python3-fonttools, python3-brotli")
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION devel)
file(READ ${packaging_dir}/description-course.txt CPACK_COMPONENT_COURSE_DESCRIPTION)
file(READ ${packaging_dir}/description-tools.txt CPACK_COMPONENT_TOOLS_DESCRIPTION)
include(CPack)

# Debian's own checkers over the packages as built (not for the sanitizer build, which is
# never packaged).
if(BUILD_TESTING AND NOT SERVO_SANITIZE)
  enable_testing()
  set(packages_dir ${CMAKE_CURRENT_BINARY_DIR}/packages)
  add_test(NAME packaging_build_debs
           COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_CURRENT_BINARY_DIR}/CPackConfig.cmake -B ${packages_dir})
  set_tests_properties(packaging_build_debs PROPERTIES FIXTURES_SETUP debs TIMEOUT 300)
  foreach(check lint install)
    add_test(NAME packaging_${check} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/${check}_packages.sh ${packages_dir})
    set_tests_properties(packaging_${check} PROPERTIES FIXTURES_REQUIRED debs TIMEOUT 600 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
  endforeach()
endif()
