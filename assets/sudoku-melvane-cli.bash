# bash completion for sudoku-melvane-cli: its commands, their options, the
# levels of generate, and puzzle files and pictures
_sudoku_melvane_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local commands='analyse solve explain rate generate import export read'
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi
    case $prev in
        --level)
            COMPREPLY=($(compgen -W 'easy medium hard fiendish beyond' -- "$cur"))
            return ;;
        --count | --seed | --jobs | --score)
            return ;;
    esac

    local command=${COMP_WORDS[1]} options files=sdk
    case $command in
        analyse | explain) options='--marks' ;;
        solve) options='--count --jobs'; files=any ;;
        rate) options='--jobs'; files=any ;;
        generate) options='--level --score --count --seed --no-symmetry --jobs'; files= ;;
        import)
            # the puzzle line comes first; only the file it is written to completes
            ((COMP_CWORD == 3)) || return ;;
        export) options='--givens' ;;
        read) options='--jobs'; files=any ;;
        *) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
        return
    fi
    [[ -n $files ]] || return
    # puzzle files, or for a batch any file; folders to walk into
    compopt -o filenames 2>/dev/null
    local IFS=$'\n'
    if [[ $files == sdk ]]; then
        COMPREPLY=($(compgen -f -X '!*.sdk' -- "$cur") $(compgen -d -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -F _sudoku_melvane_cli sudoku-melvane-cli
