# SPDX-FileCopyrightText: 2026 The Quorvelle developers
# SPDX-License-Identifier: GPL-2.0-or-later

# bash completion for quorvelle-render

_quorvelle_render_library()
{
    quorvelle-render list 2>/dev/null
}

# Names of the library may hold spaces: offered with the spaces escaped.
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
    local cur prev words cword
    _init_completion -s || return

    local IFS=$'\n'
    case $prev in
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
            COMPREPLY=($(compgen -W $'left\ncenter\nright' -- "$cur"))
            return
            ;;
        --states)
            local done_part=${cur%,*} last=${cur##*,} prefix=""
            [[ $cur == *,* ]] && prefix="$done_part,"
            COMPREPLY=($(compgen -P "$prefix" -W $'normal\nhover\npressed\ndisabled' -- "$last"))
            compopt -o nospace
            return
            ;;
        --scale)
            COMPREPLY=($(compgen -W $'1\n2\n3\n1,2\n1,2,3' -- "$cur"))
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W $'png\nbmp\ntif\njpg\npcx\ntga' -- "$cur"))
            return
            ;;
        --font)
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
        --tint)
            return
            ;;
        --line | --size | --jobs)
            return
            ;;
    esac

    if [[ $cword -eq 1 && $cur != -* ]]; then
        COMPREPLY=($(compgen -W $'list\ninfo' -- "$cur"))
        return
    fi
    if [[ ${words[1]} == info ]]; then
        _filedir
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W $'--set\n--style\n--background\n--line\n--align\n--font\n--size\n--bold\n--no-bold\n--italic\n--no-italic\n--underline\n--no-underline\n--strikeout\n--no-strikeout\n--color\n--tint\n--fit\n--same-size\n--output\n--states\n--scale\n--batch\n--out-dir\n--format\n--jobs\n--web\n--help\n--version' -- "$cur"))
    fi
} &&
    complete -F _quorvelle_render quorvelle-render
