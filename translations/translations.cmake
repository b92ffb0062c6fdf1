# The window's translations: the .ts files beside this one, one a language,
# made into .qm files that are built into the program (under :/i18n), so a
# program in the build folder speaks them as an installed one does.
#   cmake --build build --target update_translations
# brings the .ts files up to date with the texts of ui/ (they are committed).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(SUDOKU_LANGUAGES de es fr it nl pl pt_BR ru tr uk zh_CN ja)
set(ts_files)
foreach(language ${SUDOKU_LANGUAGES})
  list(APPEND ts_files ${CMAKE_CURRENT_LIST_DIR}/sudoku-melvane_${language}.ts)
endforeach()
file(GLOB_RECURSE window_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ui/*.cpp ${CMAKE_SOURCE_DIR}/ui/*.h)
# the solving path's and the hint's sentence shapes, marked TR_SHAPE in the
# game (game/phrase.h), which the window translates
list(APPEND window_sources ${CMAKE_SOURCE_DIR}/game/path.cpp)
# texts gone from the sources leave the .ts files at once, and no line
# numbers go in, so an edit elsewhere in a file changes no .ts file
qt_add_translations(sudoku_ui TS_FILES ${ts_files} SOURCES ${window_sources} INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}
  LUPDATE_OPTIONS -no-obsolete -locations none -source-language en -tr-function-alias QT_TRANSLATE_NOOP+=TR_SHAPE
  LRELEASE_OPTIONS -silent)
