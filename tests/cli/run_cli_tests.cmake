# Runs sudoku-melvane-cli on fixed puzzles and compares what it prints with
# transcripts worked out by hand.
# cmake -DCLI=... -DEXPECTED=... -DWORK=... -DVERSION=... -P
set(solved "534678912672195348198342567859761423426853791713924856961537284287419635345286179")
set(hidden_single "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179")
set(missing_options ".12345678...........................9............................................")
set(two_solutions "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures 0)
set(passed 0)

# check(NAME RC EXPECTED-FILE [INPUT FILE] ARGS...): runs the tool with ARGS
# (standard input from FILE) and compares exit status and output with
# EXPECTED-FILE, in the transcript folder unless its path is absolute
function(check name expected_rc expected_file)
  set(args ${ARGN})
  set(input /dev/null)
  list(GET args 0 first)
  if(first STREQUAL "INPUT")
    list(GET args 1 input)
    list(REMOVE_AT args 0 1)
  endif()
  execute_process(COMMAND ${CLI} ${args} INPUT_FILE ${input} TIMEOUT 20
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(last_err "${err}" PARENT_SCOPE)
  set(ok TRUE)
  if(NOT rc EQUAL expected_rc)
    message("FAIL ${name}: exit status ${rc}, expected ${expected_rc} (${err})")
    set(ok FALSE)
  endif()
  if(expected_file)
    if(NOT IS_ABSOLUTE ${expected_file})
      set(expected_file ${EXPECTED}/${expected_file})
    endif()
    file(READ ${expected_file} want)
    if(NOT out STREQUAL want)
      file(WRITE ${WORK}/${name}.out "${out}")
      message("FAIL ${name}: output differs from ${expected_file}; see ${WORK}/${name}.out")
      set(ok FALSE)
    endif()
  endif()
  if(expected_rc EQUAL 2 AND err STREQUAL "")
    message("FAIL ${name}: no message on standard error")
    set(ok FALSE)
  endif()
  if(ok)
    math(EXPR p "${passed} + 1")
    set(passed ${p} PARENT_SCOPE)
  else()
    math(EXPR f "${failures} + 1")
    set(failures ${f} PARENT_SCOPE)
  endif()
endfunction()

# expect_error(NAME REGEX): the last check's standard error matches REGEX
function(expect_error name regex)
  if(NOT last_err MATCHES "${regex}")
    message("FAIL ${name}: ${last_err}")
    math(EXPR f "${failures} + 1")
    set(failures ${f} PARENT_SCOPE)
  endif()
endfunction()

# Golden transcripts: each puzzle chosen for the deductions it shows, so that
# a change to any rule, its order or its limits changes some transcript.
#   naked_quad      naked subsets of sizes 1, 2 and 4, hidden singles and pairs, trials at depth 1
#   hidden_quad     a hidden subset of size 4, box-line findings on rows
#   trial_depth1    naked triples, box-line findings on columns, trials at depth 1, solved
#   trial_depth2_3  hidden triples, trials at depths 1, 2 and 3, solved
#   trial_depth4    a trial at depth 4, after which the analysis is stuck
#   box_lines       thirteen box-line findings on rows and columns, solved
#   conflicting_givens  two 4s in row 1: a single, then the missing-options stop
# and, further down, hidden_single (a hidden single), missing_options (the
# stop on an empty board with one digit missing from row 1) and solved.
foreach(case
    "naked_quad .2.4....94..189.......62.5......63..3..94.5.......8.1..........8.2..4...964.....7"
    "hidden_quad .....7.95.....1...86..2.....2..73..85......6...3..49..3.5...41724................"
    "trial_depth1 1......9....3.1..4....6.......8.67.9.69......78....4..4....3.575...176.......48.."
    "trial_depth2_3 98.7..6....5.9.........4.937.8...2...2.....3...62....8.6.3..7......5...1.....1.4."
    "trial_depth4 98.7..6..75..8......6......4..3...2..7...4..1..8.5......7.9.5.....1....4.....2.3."
    "box_lines ..3....9..5.2.......7361.........71.4....8.......3...6...5..83..85.2....2...14..."
    "conflicting_givens 44..3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........")
  separate_arguments(case)
  list(GET case 0 name)
  list(GET case 1 puzzle)
  check(analyse_${name} 0 golden/analyse_${name}.expected analyse ${puzzle} --marks)
endforeach()
# Solve sequences: givens that conflict (the search checks only what it
# places), and a board with a single given row and very many solutions.
check(solve_conflicting_givens 0 golden/solve_conflicting_givens.expected
      solve "11.......................................................................1......." --count 5)
check(solve_first_row_only 0 golden/solve_first_row_only.expected
      solve "123456789........................................................................" --count 5)

check(analyse_hidden_single 0 hidden_single.expected analyse ${hidden_single} --marks)
check(analyse_missing_options 0 missing_options.expected analyse ${missing_options})
check(analyse_solved 0 solved.expected analyse ${solved} --marks)
check(solve_two_solutions 0 two_solutions.expected solve ${two_solutions} --count 5)
check(import 0 "" import ${two_solutions} ${WORK}/two.sdk)
file(SIZE ${WORK}/two.sdk size)
if(NOT size EQUAL 162)
  message("FAIL import: ${size} bytes written")
  math(EXPR failures "${failures} + 1")
endif()
check(solve_from_file 0 two_solutions.expected solve ${WORK}/two.sdk --count 3)
file(WRITE ${WORK}/line.expected "${two_solutions}\n")
check(export 0 "" export ${WORK}/two.sdk)
execute_process(COMMAND ${CLI} export ${WORK}/two.sdk OUTPUT_VARIABLE exported)
if(NOT exported STREQUAL "${two_solutions}\n")
  message("FAIL export: ${exported}")
  math(EXPR failures "${failures} + 1")
endif()
check(malformed_string 2 "" analyse 12345)
check(bad_character 2 "" solve "x${solved}")
check(missing_file 2 "" analyse ${WORK}/missing.sdk)
file(WRITE ${WORK}/short.sdk "short")
check(short_file 2 "" export ${WORK}/short.sdk)
check(bad_count 2 "" solve ${solved} --count 0)
check(unknown_command 2 "" frobnicate)
check(help 0 "" --help)
file(WRITE ${WORK}/version.expected "sudoku-melvane-cli ${VERSION}\n")
check(version 0 ${WORK}/version.expected --version)
check(analyse_help 0 "" analyse --help)

# Batches: one answer line per puzzle line; comments and empty lines passed
# over, a name after the 81 characters ignored, a bad line reported by its
# number while the batch goes on.
file(WRITE ${WORK}/mixed.txt "# a comment\n\n${two_solutions}\tits name\r\n12345\n"
     "11.......................................................................1.......\n"
     "${hidden_single}")
check(solve_batch_stdin 2 batch_mixed.expected INPUT ${WORK}/mixed.txt solve -)
if(NOT last_err MATCHES "line 4: not a puzzle" OR last_err MATCHES "line [1-35]")
  message("FAIL solve_batch_stdin: ${last_err}")
  math(EXPR failures "${failures} + 1")
endif()
check(solve_batch_file 2 batch_mixed.expected solve ${WORK}/mixed.txt)
check(solve_batch_count 2 "" INPUT ${WORK}/mixed.txt solve - --count 2)
# Several jobs: the same answers in the same order; a bad number of jobs
# refused with one line before anything is read.
check(solve_batch_two_jobs 2 batch_mixed.expected INPUT ${WORK}/mixed.txt solve - --jobs 2)
check(solve_batch_file_three_jobs 2 batch_mixed.expected solve ${WORK}/mixed.txt --jobs 3)
foreach(jobs 0 -1 two 1025)
  check(solve_batch_jobs_${jobs} 2 "" INPUT ${WORK}/mixed.txt solve - --jobs ${jobs})
  expect_error(solve_batch_jobs_${jobs} "^sudoku-melvane-cli: --jobs needs a whole number from 1 to 1024\n$")
endforeach()
check(solve_single_jobs 2 "" solve ${solved} --jobs 2)

# Explanations of one option: a naked triple in row 7, a trial that needs
# depth 2, and an option that nothing up to depth 4 rules out.
set(hard "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........")
check(explain_naked_triple 0 golden/explain_naked_triple.expected explain ${hard} 59 4 --marks)
check(explain_trial_depth2 0 golden/explain_trial_depth2.expected explain ${hard} 2 2 --marks)
check(explain_no_reason 0 golden/explain_no_reason.expected explain ${hard} 2 5)
check(explain_given 2 "" explain ${hard} 1 4)
expect_error(explain_given "no option 4 in column 1 row 1")
check(explain_not_an_option 2 "" explain ${hard} 2 4)
check(explain_bad_cell 2 "" explain ${hard} 82 1)

# Ratings, one line per puzzle line; a bad line reported and passed over.
check(rate_batch 2 rate_mixed.expected INPUT ${WORK}/mixed.txt rate -)
check(rate_batch_three_jobs 2 rate_mixed.expected INPUT ${WORK}/mixed.txt rate - --jobs 3)
check(rate_arguments 0 "" rate ${hidden_single} ${two_solutions})
# The solving path and the hint: named steps, in text and in JSON.
check(path_hidden_single 0 path_hidden_single.expected path ${hidden_single})
check(path_box_lines 0 path_box_lines.expected
      path "..3....9..5.2.......7361.........71.4....8.......3...6...5..83..85.2....2...14..." -f json)
check(hint_hidden_single 0 hint_hidden_single.expected hint ${hidden_single})
string(REPEAT "." 79 rest)
check(hint_no_solution 0 hint_no_solution.expected hint 11${rest})
check(path_csv 2 "" path ${hidden_single} -f csv)
# Generated puzzles: the same seed gives the same puzzles everywhere.
check(generate_easy 0 generate_easy.expected generate --level easy --count 2 --seed 1)
check(generate_easy_two_jobs 0 generate_easy.expected generate --level easy --count 2 --seed 1 --jobs 2)
check(generate_no_jobs 2 "" generate --jobs 0)
# The conventional forms of the same options give the same bytes: short
# forms, --opt=value, and -- before the puzzles.
check(generate_short_options 0 generate_easy.expected generate -l easy -n 2 -s 1 -j 2)
check(generate_equals_options 0 generate_easy.expected generate --level=easy --count=2 --seed=1)
check(solve_after_double_dash 0 two_solutions.expected solve -n 5 -- ${two_solutions})
check(generate_mistyped_option 2 "" generate --levle easy)
expect_error(generate_mistyped_option "unknown option --levle \\(did you mean --level\\?\\)")
check(generate_fiendish 0 generate_fiendish.expected generate --level fiendish --count 3 --seed 11)
check(generate_beyond 0 generate_beyond.expected generate --level beyond --count 2 --seed 11)
check(generate_bad_seed 2 "" generate --seed -4)
check(generate_bad_level 2 "" generate --level tricky)
# Practice puzzles: the path's hardest technique is the one asked for.
check(generate_practice 0 generate_xy_wing.expected generate --technique xy-wing --count 2 --seed 1)
check(generate_practice_unknown 2 "" generate --technique x-wings)
expect_error(generate_practice_unknown "no technique 'x-wings' \\(full-house, hidden-single, .*, x-chain, xy-chain, .*, house-forcing-chain\\)")
# The shell completes --technique with the keys practice puzzles are made for.
execute_process(COMMAND bash -c "source \"$1\"; COMP_WORDS=(\"$2\" generate --technique x-); COMP_CWORD=3; _sudoku_melvane_cli; echo \"\${COMPREPLY[*]}\""
                        bash ${COMPLETION} ${CLI}
                WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE completed)
if(NOT completed STREQUAL "x-wing x-chain\n")
  message("FAIL completion_technique: '${completed}', expected 'x-wing x-chain'")
  math(EXPR failures "${failures} + 1")
endif()
check(generate_practice_with_level 2 "" generate --technique x-wing --level hard)
# A technique that dug grids rarely need comes from the practice pool's seeds.
check(generate_practice_seeded 0 generate_turbot_fish.expected generate --technique turbot-fish --count 2 --seed 1)
# One that no path needs is refused at once.
check(generate_practice_none 2 "" generate --technique x-cycle)
expect_error(generate_practice_none "no practice puzzles are made for x-cycle")
# A score range that the level cannot reach, or that is no range, is refused.
check(generate_score_unreachable 2 "" generate --level easy --score 6.5-7.5 --seed 1)
expect_error(generate_score_unreachable "outside what easy puzzles reach \\(1.2-2.3\\)")
check(generate_score_reversed 2 "" generate --level hard --score 8-7 --seed 1)
check(generate_score_malformed 2 "" generate --level hard --score hard --seed 1)

# Neither a FIFO nor a device is opened (either would hold the tool), and
# neither is replaced by a save.
execute_process(COMMAND mkfifo ${WORK}/fifo.sdk ${WORK}/fifo.txt)
foreach(source ${WORK}/fifo.sdk /dev/null)
  check(export_not_regular 2 "" export ${source})
  check(analyse_not_regular 2 "" analyse ${source})
  expect_error(analyse_not_regular "not a regular file")
endforeach()
check(solve_batch_fifo 2 "" solve ${WORK}/fifo.txt)
check(import_to_fifo 2 "" import ${solved} ${WORK}/fifo.sdk)
execute_process(COMMAND test -p ${WORK}/fifo.sdk RESULT_VARIABLE still_fifo)
if(NOT still_fifo EQUAL 0)
  message("FAIL import_to_fifo: the FIFO was replaced")
  math(EXPR failures "${failures} + 1")
endif()

message("${passed} passed, ${failures} failed")
if(failures GREATER 0)
  message(FATAL_ERROR "command-line tests failed")
endif()
