# Installs into a scratch prefix and checks the desktop integration:
# cmake -DBUILD=... -DPREFIX=... -DVALIDATE=... -DAPPSTREAM_ID=... -DLANGUAGES=de,fr,...
#       -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed")
endif()
foreach(f bin/sudoku-melvane bin/sudoku-melvane-cli share/applications/sudoku-melvane.desktop
          share/icons/hicolor/scalable/apps/sudoku-melvane.svg share/mime/packages/sudoku-melvane.xml
          share/applications/mimeapps.list
          share/metainfo/${APPSTREAM_ID}.metainfo.xml share/man/man6/sudoku-melvane.6.gz
          share/man/man6/sudoku-melvane-cli.6.gz share/bash-completion/completions/sudoku-melvane-cli
          share/doc/sudoku-melvane/copyright share/doc/sudoku-melvane/changelog.gz
          share/sudoku-melvane/handbook.html)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/sudoku-melvane.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop entry does not validate: ${out}${err}")
endif()
# the launcher's name, comment and keywords in every language of the window,
# each comment a translation rather than the English one
file(READ ${PREFIX}/share/applications/sudoku-melvane.desktop entry)
string(REPLACE "," ";" languages "${LANGUAGES}")
if(NOT languages)
  message(FATAL_ERROR "no languages given")
endif()
string(REGEX MATCH "\nComment=([^\n]*)" found "${entry}")
set(english_comment "${CMAKE_MATCH_1}")
foreach(language ${languages})
  foreach(key Name GenericName Comment Keywords)
    if(NOT entry MATCHES "\n${key}\\[${language}\\]=([^\n]+)")
      message(FATAL_ERROR "desktop entry: no ${key}[${language}]")
    endif()
    if(key STREQUAL "Comment" AND CMAKE_MATCH_1 STREQUAL english_comment)
      message(FATAL_ERROR "desktop entry: Comment[${language}] is the English comment")
    endif()
  endforeach()
endforeach()
file(READ ${PREFIX}/share/applications/mimeapps.list defaults)
if(NOT defaults MATCHES "application/x-sudoku-melvane=sudoku-melvane.desktop")
  message(FATAL_ERROR "no default application for puzzle files")
endif()
file(READ ${PREFIX}/share/mime/packages/sudoku-melvane.xml mime)
if(NOT mime MATCHES "<glob pattern=\"\\*\\.sdk\"/>")
  message(FATAL_ERROR "the puzzle file type does not match *.sdk")
endif()
# the handbook that "help" opens: the playing section and the keys
file(READ ${PREFIX}/share/sudoku-melvane/handbook.html handbook)
foreach(part "<title>" "id=\"keys\"" "Ctrl+H" "origininal" "show options")
  string(FIND "${handbook}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the handbook lacks ${part}")
  endif()
endforeach()
# and beside it in every language of the window, which "help" opens then
foreach(language ${languages})
  if(NOT EXISTS ${PREFIX}/share/sudoku-melvane/handbook_${language}.html)
    message(FATAL_ERROR "not installed: the handbook in ${language}")
  endif()
endforeach()
# installing twice adds the default once
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET)
file(STRINGS ${PREFIX}/share/applications/mimeapps.list lines REGEX "x-sudoku-melvane")
list(LENGTH lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the default is listed ${count} times")
endif()
message("install tree checked: 1 passed, 0 failed")
