# bash completion for sudoku-melvane-cli: its commands, their options, the
# levels of generate, the output formats, and puzzle files and pictures
_sudoku_melvane_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local commands='analyse solve explain rate path hint generate import export read'
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi
    case $prev in
        --level | -l)
            COMPREPLY=($(compgen -W 'easy medium hard fiendish beyond' -- "$cur"))
            return ;;
        --format | -f)
            COMPREPLY=($(compgen -W 'text csv json' -- "$cur"))
            return ;;
        --output | -o)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        --technique)
            COMPREPLY=($(compgen -W "$("${COMP_WORDS[0]}" generate --technique '?' 2>&1 | sed -n 's/.*(\(.*\))$/\1/p' | tr -d ,)" -- "$cur"))
            return ;;
        --count | -n | --seed | -s | --jobs | -j | --score)
            return ;;
    esac

    local command=${COMP_WORDS[1]} options files=puzzles
    local batch='--jobs --format --output --quiet'
    case $command in
        analyse | explain) options='--marks' ;;
        solve) options="--count $batch" ;;
        rate | path) options=$batch ;;
        hint) options= ;;
        generate) options="--level --score --technique --count --seed --no-symmetry $batch"; files= ;;
        import)
            # the puzzle line comes first; only the file it is written to completes
            ((COMP_CWORD == 3)) || return ;;
        export) options='--givens' ;;
        read) options='--jobs --details'; files=pictures ;;
        *) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
        return
    fi
    [[ -n $files ]] || return
    # puzzle files of every format the tool reads, or pictures; folders to
    # walk into
    compopt -o filenames 2>/dev/null
    local IFS=$'\n'
    local f
    COMPREPLY=()
    for f in $(compgen -f -- "$cur"); do
        case $files:${f,,} in
            puzzles:*.sdk | puzzles:*.txt | puzzles:*.sdm | puzzles:*.ss | puzzles:*.opensudoku) COMPREPLY+=("$f") ;;
            pictures:*.png | pictures:*.jpg | pictures:*.jpeg | pictures:*.bmp | pictures:*.webp) COMPREPLY+=("$f") ;;
        esac
    done
    COMPREPLY+=($(compgen -d -- "$cur"))
}
complete -F _sudoku_melvane_cli sudoku-melvane-cli
