# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# bash completion for quorvelle-render. Its options are those of the
# program's option table (cli/OptionTable.cpp); tst_Completion holds the two
# to each other.

_quorvelle_render_library()
{
    quorvelle-render list 2>/dev/null
}

# Offers the words of the list (one a line) that start with the word typed;
# names of the library may hold spaces: offered with the spaces escaped.
_quorvelle_render_offer()
{
    local IFS=$'\n' name
    COMPREPLY=()
    for name in $(compgen -W "$1" -- "$2"); do
        COMPREPLY+=("${name// /\\ }")
    done
}

_quorvelle_render()
{
    local cur prev words cword split
    _init_completion -s || return

    local value_options=(--set --style --background --line --align --font --size --color --tint --fit
        --icon --icon-position --icon-size --output -o --states --scale --batch --out-dir --format --jobs --web --class-prefix)
    local switches=(--bold --no-bold --italic --no-italic --underline --no-underline --strikeout
        --no-strikeout --same-size --svg --caption-outlines --help -h --version)

    # An option may be given by a unique start of its name, as the program
    # takes it.
    local option=$prev candidate matches=()
    if [[ $option == --?* ]]; then
        for candidate in "${value_options[@]}" "${switches[@]}"; do
            [[ $candidate == "$option" ]] && matches=("$candidate") && break
            [[ $candidate == "$option"* ]] && matches+=("$candidate")
        done
        ((${#matches[@]} == 1)) && option=${matches[0]}
    fi

    case $option in
        --set)
            _quorvelle_render_offer "$(_quorvelle_render_library | cut -d/ -f1 | uniq)" "${cur//\\/}"
            return
            ;;
        --style)
            local set="" i
            for ((i = 1; i < cword; i++)); do
                [[ ${words[i]} == --set ]] && set=${words[i + 1]}
            done
            # As typed: without the quotes or backslashes around its spaces.
            set=${set//\\/}
            set=${set#[\"\']}
            set=${set%[\"\']}
            local styles
            if [[ -n $set ]]; then
                styles=$(_quorvelle_render_library | while IFS=/ read -r s style; do
                    [[ $s == "$set" ]] && printf '%s\n' "$style"
                done)
            else
                styles=$(_quorvelle_render_library | cut -d/ -f2-)
            fi
            _quorvelle_render_offer "$styles" "${cur//\\/}"
            return
            ;;
        --align)
            COMPREPLY=($(compgen -W 'left center right' -- "$cur"))
            return
            ;;
        --states)
            local done_part=${cur%,*} last=${cur##*,} prefix=""
            [[ $cur == *,* ]] && prefix="$done_part,"
            COMPREPLY=($(compgen -P "$prefix" -W 'normal hover pressed disabled' -- "$last"))
            compopt -o nospace
            return
            ;;
        --scale)
            COMPREPLY=($(compgen -W '1 2 3 1,2 1,2,3' -- "$cur"))
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W 'png bmp tif jpg pcx tga svg' -- "$cur"))
            return
            ;;
        --font)
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$(fc-list : family 2>/dev/null | cut -d, -f1 | sort -u)" -- "$cur"))
            return
            ;;
        --out-dir | --web)
            _filedir -d
            return
            ;;
        --background | --batch | -o | --output)
            _filedir
            return
            ;;
        --color)
            COMPREPLY=($(compgen -W 'auto black white' -- "$cur"))
            return
            ;;
        --fit)
            COMPREPLY=($(compgen -W 'none grow shrink' -- "$cur"))
            return
            ;;
        --icon)
            # A picture file; the theme's names are thousands, listed in the wizard.
            _filedir
            return
            ;;
        --icon-position)
            COMPREPLY=($(compgen -W 'before after above' -- "$cur"))
            return
            ;;
        --line | --size | --tint | --icon-size | --jobs | --class-prefix)
            return
            ;;
    esac
    # --opt=value of a switch, or of no option at all: nothing to offer.
    $split && return

    if [[ $cword -eq 1 && $cur != -* ]]; then
        COMPREPLY=($(compgen -W 'list info' -- "$cur"))
        return
    fi
    if [[ ${words[1]} == info ]]; then
        _filedir
        return
    fi
    if [[ $cur == -* ]]; then
        local long=() candidate
        for candidate in "${value_options[@]}" "${switches[@]}"; do
            [[ $candidate == --* ]] && long+=("$candidate")
        done
        COMPREPLY=($(compgen -W "${long[*]}" -- "$cur"))
    fi
} &&
    complete -F _quorvelle_render quorvelle-render
