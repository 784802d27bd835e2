# Bash completion for tarvex-cli: the options before the command, the commands, their
# directions, calendars and rules, and their options; a value after the option or after "=".

_tarvex_cli() {
    local cur prev words cword split
    # A colon stays inside its word: in --now's moment and in a date's calendar prefix.
    _init_completion -s -n : || return

    local names="convert cross daynum day-of iso nth world-clock today elapsed future leap
        year table animal zodiac year-detail rules-diff month events diff add ics"
    local commands="$names help --help --version"
    local globals="--now --shamsi --qamari --qamari-offset"
    local directions="shamsi-miladi miladi-shamsi shamsi-qamari miladi-qamari qamari-shamsi
        qamari-miladi"
    local qamari_rules="tabular umalqura iran iran-computed"
    local date_prefixes="shamsi: miladi: qamari:"

    case $prev in
        --shamsi)
            mapfile -t COMPREPLY < <(compgen -W "arithmetic official" -- "$cur")
            return ;;
        --qamari)
            mapfile -t COMPREPLY < <(compgen -W "$qamari_rules" -- "$cur")
            return ;;
        --qamari-offset)
            mapfile -t COMPREPLY < <(compgen -W "-2 -1 0 1 2" -- "$cur")
            return ;;
        --lang)
            mapfile -t COMPREPLY < <(compgen -W "0 1" -- "$cur")
            return ;;
        --save)
            _filedir
            return ;;
        --save-encoding)
            mapfile -t COMPREPLY < <(compgen -W "utf-8" -- "$cur")
            return ;;
        --digits)
            mapfile -t COMPREPLY < <(compgen -W "persian latin" -- "$cur")
            return ;;
        --format)
            # FMT is the user's own; the one word it takes is iso.
            mapfile -t COMPREPLY < <(compgen -W "iso" -- "$cur")
            return ;;
        --in)
            mapfile -t COMPREPLY < <(compgen -W "shamsi miladi qamari" -- "$cur")
            return ;;
        --holidays)
            # This Shamsi year's number is what most want; any year 1 to 4000 is taken.
            return ;;
        --now | --weekday | --years | --title)
            return ;;
    esac
    # Another option with "=" and a value: nothing to offer.
    $split && return

    # The command is the first word that is not a global option or its value.
    local i=1 command=""
    while ((i < cword)); do
        case ${words[i]} in
            --now | --shamsi | --qamari | --qamari-offset) ((i += 2)) ;;
            --now=* | --shamsi=* | --qamari=* | --qamari-offset=*) ((i += 1)) ;;
            *) command=${words[i]}; break ;;
        esac
    done

    if [[ -z $command ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$globals $commands" -- "$cur")
        return
    fi

    local position=$((cword - i))
    # Every command takes --help.
    case $command in
        convert)
            if ((position == 1)); then
                mapfile -t COMPREPLY < <(compgen -W "$directions --help" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "--lang --strict --help" -- "$cur")
            fi ;;
        cross)
            if ((position == 1)); then
                mapfile -t COMPREPLY < <(compgen -W "shamsi qamari miladi --help" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "--strict --help" -- "$cur")
            fi ;;
        day-of | elapsed)
            mapfile -t COMPREPLY < <(compgen -W "--strict --help" -- "$cur") ;;
        leap)
            if ((position == 1)); then
                mapfile -t COMPREPLY < <(compgen -W "shamsi qamari miladi --help" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "--save --save-encoding --help" -- "$cur")
            fi ;;
        year)
            if ((position == 1)); then
                mapfile -t COMPREPLY < <(compgen -W "shamsi miladi --help" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "--lang --save --save-encoding --help" -- "$cur")
            fi ;;
        table)
            mapfile -t COMPREPLY < <(compgen -W "--weekday --save --save-encoding --help" -- "$cur") ;;
        month)
            mapfile -t COMPREPLY < <(compgen -W "--lang --help" -- "$cur") ;;
        events)
            mapfile -t COMPREPLY < <(compgen -W "--lang --strict --help" -- "$cur") ;;
        ics)
            # A DATE with its years and title, or a year's holidays.
            if [[ " ${words[*]:i} " == *" --holidays "* || " ${words[*]:i} " == *" --holidays="* ]]; then
                mapfile -t COMPREPLY < <(compgen -W "--lang --save --save-encoding --help" -- "$cur")
            elif ((position == 1)); then
                mapfile -t COMPREPLY < <(compgen -W "--holidays --help" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "--years --title --strict --save --save-encoding --help" -- "$cur")
            fi ;;
        world-clock)
            mapfile -t COMPREPLY < <(compgen -W "--daylight --help" -- "$cur") ;;
        rules-diff)
            # rules-diff qamari RULE RULE FROM TO
            if ((position == 1)); then
                mapfile -t COMPREPLY < <(compgen -W "qamari --help" -- "$cur")
            elif [[ ${words[i + 1]} == qamari ]] && ((position <= 3)); then
                mapfile -t COMPREPLY < <(compgen -W "$qamari_rules" -- "$cur")
            fi ;;
        diff)
            # diff DATE DATE: a date's calendar prefix, then the options.
            if ((position <= 2)); then
                compopt -o nospace
                mapfile -t COMPREPLY < <(compgen -W "$date_prefixes" -- "$cur")
                __ltrim_colon_completions "$cur"
            else
                mapfile -t COMPREPLY < <(compgen -W "--in --lang --strict --help" -- "$cur")
            fi ;;
        add)
            # add DATE N UNIT
            if ((position == 1)); then
                compopt -o nospace
                mapfile -t COMPREPLY < <(compgen -W "$date_prefixes" -- "$cur")
                __ltrim_colon_completions "$cur"
            elif ((position == 3)); then
                mapfile -t COMPREPLY < <(compgen -W "days weeks months years" -- "$cur")
            elif ((position > 3)); then
                mapfile -t COMPREPLY < <(compgen -W "--lang --strict --help" -- "$cur")
            fi ;;
        help)
            ((position == 1)) && mapfile -t COMPREPLY < <(compgen -W "$names" -- "$cur") ;;
        *)
            mapfile -t COMPREPLY < <(compgen -W "--help" -- "$cur") ;;
    esac
    # How standard output is written: every command takes --json and --digits, a command that
    # writes a date --format.
    if [[ $cur == -* && $command != help ]]; then
        local output="--json --digits"
        case $command in
            convert | cross | daynum | iso | nth | today | future | year | table | rules-diff | \
                events | add) output+=" --format" ;;
        esac
        mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -W "$output" -- "$cur")
    fi
} &&
    complete -F _tarvex_cli tarvex-cli
