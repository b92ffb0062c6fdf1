# Checks what the install tree tells about the programs: the AppStream file,
# the manual pages, the changelog and the bash completion, against each other
# and against what the tool itself says. The validators run where they are
# installed (./setup.sh installs them all).
# cmake -DPREFIX=... -DSOURCE=... -DVERSION=... -DRELEASE_DATE=... -DAPPSTREAM_ID=...
#       -DLANGUAGES=de,fr,... -DGZIP=... [-DAPPSTREAMCLI=...] [-DMAN=...] [-DLEXGROG=...] [-DBASH=...] -P check_metadata.cmake
cmake_policy(VERSION 3.25)
set(failures 0)
set(skipped "")
macro(fail text)
  message("FAIL ${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

set(cli ${PREFIX}/bin/sudoku-melvane-cli)
execute_process(COMMAND ${cli} --version OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "sudoku-melvane-cli ${VERSION}\n")
  fail("sudoku-melvane-cli --version: ${rc} '${out}'")
endif()
# the window answers without opening; the time limit keeps a window that
# opens instead from holding the test
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PREFIX}/bin/sudoku-melvane --version
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 10)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "sudoku-melvane ${VERSION}\n")
  fail("sudoku-melvane --version: ${rc} '${out}'")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PREFIX}/bin/sudoku-melvane --help
                OUTPUT_VARIABLE window_help ERROR_VARIABLE err TIMEOUT 10)
string(REGEX MATCHALL "--[a-z][a-z-]*" window_options "${window_help}")
list(REMOVE_DUPLICATES window_options)
if(NOT "--pdf" IN_LIST window_options)
  fail("sudoku-melvane --help: '${window_help}'")
endif()

# The tool's commands and each command's options, from its own help.
execute_process(COMMAND ${cli} --help OUTPUT_VARIABLE help)
string(REGEX MATCHALL "\n  [a-z]+ " lines "${help}")
set(commands "")
foreach(line ${lines})
  string(STRIP "${line}" command)
  list(APPEND commands ${command})
endforeach()
if(NOT "solve" IN_LIST commands OR NOT "rate" IN_LIST commands)
  fail("no commands found in --help: ${help}")
endif()
foreach(command ${commands})
  execute_process(COMMAND ${cli} ${command} --help OUTPUT_VARIABLE text)
  string(REGEX MATCHALL "--[a-z][a-z-]*" found "${text}")
  list(REMOVE_DUPLICATES found)
  set(options_${command} ${found})
endforeach()

# AppStream: valid without a remark, its newest release this version, its
# launcher installed, its screenshots in docs/.
set(metainfo ${PREFIX}/share/metainfo/${APPSTREAM_ID}.metainfo.xml)
file(READ ${metainfo} xml)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" newest "${xml}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION OR NOT CMAKE_MATCH_2 STREQUAL RELEASE_DATE)
  fail("AppStream: newest release '${newest}', not ${VERSION} of ${RELEASE_DATE}")
endif()
if(NOT xml MATCHES "<id>${APPSTREAM_ID}</id>")
  fail("AppStream: the id is not ${APPSTREAM_ID}")
endif()
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" launchable "${xml}")
if(NOT EXISTS ${PREFIX}/share/applications/${CMAKE_MATCH_1})
  fail("AppStream: launcher '${CMAKE_MATCH_1}' not installed")
endif()
foreach(binary sudoku-melvane sudoku-melvane-cli)
  if(NOT xml MATCHES "<binary>${binary}</binary>" OR NOT EXISTS ${PREFIX}/bin/${binary})
    fail("AppStream: ${binary} not provided and installed")
  endif()
endforeach()
string(REGEX MATCHALL "<image>[^<]*/main/(docs/[^<]*)</image>" images "${xml}")
if(NOT images)
  fail("AppStream: no screenshot from docs/")
endif()
foreach(image ${images})
  string(REGEX REPLACE ".*/main/(docs/[^<]*)</image>" "\\1" path "${image}")
  if(NOT EXISTS ${SOURCE}/${path})
    fail("AppStream: screenshot ${path} is not in the project")
  endif()
endforeach()
# the name, summary, keywords and description in every language of the window
string(REPLACE "," ";" languages "${LANGUAGES}")
if(NOT languages)
  fail("AppStream: no languages given")
endif()
string(REGEX MATCH "<summary>([^<]*)</summary>" english "${xml}")
set(english ${CMAKE_MATCH_1})
foreach(language ${languages})
  foreach(element name summary keyword p li)
    if(NOT xml MATCHES "<${element} xml:lang=\"${language}\">[^<]+</${element}>")
      fail("AppStream: no ${element} in ${language}")
    endif()
  endforeach()
  if(xml MATCHES "<summary xml:lang=\"${language}\">${english}</summary>")
    fail("AppStream: the summary in ${language} is the English one")
  endif()
endforeach()
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic --no-color ${metainfo}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR "\n${out}${err}" MATCHES "\n[EWIP]: ")
    fail("appstreamcli validate: ${out}${err}")
  endif()
else()
  list(APPEND skipped appstreamcli)
endif()

# The changelog's newest entry is this version.
execute_process(COMMAND ${GZIP} -dc ${PREFIX}/share/doc/sudoku-melvane/changelog.gz OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^sudoku-melvane \\(${VERSION}\\) ")
  fail("changelog: the newest entry is not ${VERSION}")
endif()

# Manual pages: formatted without a warning, with a name line for whatis,
# and each page naming every command and option its program's --help lists.
set(man6 ${PREFIX}/share/man/man6)
foreach(program sudoku-melvane sudoku-melvane-cli)
  set(page ${man6}/${program}.6.gz)
  if(MAN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                            ${MAN} --warnings=w -E UTF-8 -l ${page}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE text_${program} ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
      fail("man ${program}: ${err}")
    endif()
    if(NOT text_${program} MATCHES "${VERSION}")
      fail("man ${program}: not the version ${VERSION}")
    endif()
  endif()
  if(LEXGROG)
    execute_process(COMMAND ${LEXGROG} ${page} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "\"${program} - ")
      fail("lexgrog ${program}: ${out}")
    endif()
  endif()
endforeach()
if(MAN)
  # man hyphenates at line ends and may use other dashes: compare letters only
  string(REGEX REPLACE "[^a-z]" "" text "${text_sudoku-melvane}")
  foreach(option ${window_options})
    string(REGEX REPLACE "[^a-z]" "" letters "${option}")
    if(NOT text MATCHES "${letters}")
      fail("man sudoku-melvane: no ${option}")
    endif()
  endforeach()
  string(REGEX REPLACE "[^a-z]" "" text "${text_sudoku-melvane-cli}")
  foreach(command ${commands})
    foreach(word ${command} ${options_${command}})
      string(REGEX REPLACE "[^a-z]" "" letters "${word}")
      if(NOT text MATCHES "${letters}")
        fail("man sudoku-melvane-cli: no ${word}")
      endif()
    endforeach()
  endforeach()
else()
  list(APPEND skipped man)
endif()
if(NOT LEXGROG)
  list(APPEND skipped lexgrog)
endif()

# bash completion: the commands after the program's name, each command's
# options, the levels, and puzzle files (with folders) where a puzzle goes.
if(BASH)
  set(work ${PREFIX}/completion_work)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/folder)
  file(TOUCH ${work}/a.sdk ${work}/b.txt)
  # complete_words WORDS...: the completion function's answer for the last
  # word, sorted, on one line
  set(script [=[
source "$1"
complete_words() {
  COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
  COMPREPLY=(); _sudoku_melvane_cli 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '; echo
}
complete -p sudoku-melvane-cli
complete_words sudoku-melvane-cli ''
complete_words sudoku-melvane-cli generate --level ''
complete_words sudoku-melvane-cli analyse ''
complete_words sudoku-melvane-cli rate ''
]=])
  foreach(command ${commands})
    string(APPEND script "complete_words sudoku-melvane-cli ${command} --\n")
  endforeach()
  execute_process(COMMAND ${BASH} --norc --noprofile -c "${script}" bash
                          ${PREFIX}/share/bash-completion/completions/sudoku-melvane-cli
                  WORKING_DIRECTORY ${work}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\n" ";" answers "${out}")
  list(GET answers 0 registered)
  list(GET answers 1 first)
  list(GET answers 2 levels)
  list(GET answers 3 puzzles)
  list(GET answers 4 batches)
  if(NOT rc EQUAL 0 OR NOT registered MATCHES "-F _sudoku_melvane_cli sudoku-melvane-cli")
    fail("completion not registered: ${out}${err}")
  endif()
  foreach(command ${commands} --help --version)
    if(NOT " ${first}" MATCHES " ${command} ")
      fail("completion after the program's name: no ${command} in '${first}'")
    endif()
  endforeach()
  if(NOT levels STREQUAL "beyond easy fiendish hard medium ")
    fail("completion of --level: '${levels}'")
  endif()
  # every command reads the text formats too
  if(NOT puzzles STREQUAL "a.sdk b.txt folder ")
    fail("completion of a puzzle file: '${puzzles}'")
  endif()
  if(NOT batches STREQUAL "a.sdk b.txt folder ")
    fail("completion of a batch file: '${batches}'")
  endif()
  set(index 5)
  foreach(command ${commands})
    list(GET answers ${index} offered)
    math(EXPR index "${index} + 1")
    foreach(option ${options_${command}})
      if(NOT " ${offered}" MATCHES " ${option} ")
        fail("completion of ${command} --: no ${option} in '${offered}'")
      endif()
    endforeach()
  endforeach()
else()
  list(APPEND skipped bash)
endif()

if(skipped)
  message("not checked here: ${skipped}")
endif()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} metadata checks failed")
endif()
message("metadata checked: manual pages, AppStream, changelog, completion")
