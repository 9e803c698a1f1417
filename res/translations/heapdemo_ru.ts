<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Outcome</name>
    <message>
        <source>Ready</source>
        <translation>Готов к работе</translation>
    </message>
    <message>
        <source>Key added</source>
        <translation>Ключ добавлен</translation>
    </message>
    <message>
        <source>Key found</source>
        <translation>Ключ найден</translation>
    </message>
    <message>
        <source>Key deleted</source>
        <translation>Ключ удалён</translation>
    </message>
    <message>
        <source>Heap is empty!</source>
        <translation>Куча пуста!</translation>
    </message>
    <message>
        <source>Key changed</source>
        <translation>Ключ изменён</translation>
    </message>
    <message>
        <source>Key not found!</source>
        <translation>Ключ не найден!</translation>
    </message>
</context>
<context>
    <name>HeapKind</name>
    <message>
        <source>Binary</source>
        <translation>Бинарные</translation>
    </message>
    <message>
        <source>d-heaps</source>
        <translation>d-кучи</translation>
    </message>
    <message>
        <source>Binomial</source>
        <translation>Биномиальные</translation>
    </message>
    <message>
        <source>Fibonacci</source>
        <translation>Фибоначчи</translation>
    </message>
    <message>
        <source>Binary heaps</source>
        <translation>Бинарные кучи</translation>
    </message>
    <message>
        <source>Binomial heaps</source>
        <translation>Биномиальные кучи</translation>
    </message>
    <message>
        <source>Fibonacci heaps</source>
        <translation>Кучи Фибоначчи</translation>
    </message>
</context>
<context>
    <name>heapdemo::MainDialog</name>
    <message>
        <source>Heap demonstration</source>
        <translation>Пример работы с кучами</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>Help on heaps</source>
        <translation>Помощь по кучам</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Добавить ключ</translation>
    </message>
    <message>
        <source>Delete min key</source>
        <translation>Удалить мин. ключ</translation>
    </message>
    <message>
        <source>Find min key</source>
        <translation>Найти мин. ключ</translation>
    </message>
    <message>
        <source>Key value</source>
        <translation>Значение ключа</translation>
    </message>
    <message>
        <source>Increase key value</source>
        <translation>Увеличить значение ключа</translation>
    </message>
    <message>
        <source>Decrease key value</source>
        <translation>Уменьшить значение ключа</translation>
    </message>
    <message>
        <source>Amount to change by</source>
        <translation>На какое значение изменить</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Узнать побольше</translation>
    </message>
    <message>
        <source>Result of the last operation</source>
        <translation>Результат выполнения последней операции</translation>
    </message>
</context>
<context>
    <name>heapdemo::HelpWindow</name>
    <message>
        <source>Help on heaps</source>
        <translation>Помощь по кучам</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>heapdemo::AboutDialog</name>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Course work in &quot;Theory of Algorithms&quot;</source>
        <translation>Курсовая работа по &quot;Теории алгоритмов&quot;</translation>
    </message>
    <message>
        <source>Topic: &quot;Heaps&quot;, 2001</source>
        <translation>Тема: &quot;Кучи&quot;, 2001г.</translation>
    </message>
    <message>
        <source>Lecturer: the course lecturer</source>
        <translation>Лектор: лектор курса</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Выполнили:</translation>
    </message>
    <message>
        <source>first author</source>
        <translation>первый автор</translation>
    </message>
    <message>
        <source>second author</source>
        <translation>второй автор</translation>
    </message>
    <message>
        <source>third author</source>
        <translation>третий автор</translation>
    </message>
    <message>
        <source>fourth author</source>
        <translation>четвёртый автор</translation>
    </message>
    <message>
        <source>fifth author</source>
        <translation>пятый автор</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>Usage: heapdemo-cli [--lang LANGUAGE] [SCRIPT]

Runs the heap demonstration from a script: the commands in the file SCRIPT, or in
standard input when SCRIPT is missing or &quot;-&quot; (with a &quot;&gt; &quot; prompt at a terminal).
One command a line; blank lines and lines starting with # are skipped. Words are
separated by blanks; the command word may be written in any case. Each command acts
like the window&apos;s control of the same purpose and prints what its status bar would
show. The Binary tab is selected at start.

Commands:
  tab KIND               select a tab: %1, or
                         the tab text; prints &quot;%2&quot;
  add [TEXT]             type TEXT (nothing when missing) in the key field and press
                         &quot;Add key&quot;
  findmin                press &quot;Find min key&quot;
  deletemin              press &quot;Delete min key&quot;
  increase [POS [DELTA]] type POS in the key field and DELTA in the delta field, press
  decrease [POS [DELTA]] &quot;Increase key value&quot; or &quot;Decrease key value&quot;; only for the
                         binary and d-ary heaps, whose tabs show these controls: for
                         the node kinds the command is an error
  show                   print the heap as its picture shows it, each key followed by
                         its children in parentheses
  array                  print the key array of the binary or d-ary heap, positions 1
                         to the count; an error for the node kinds
  render FILE            write the picture of the heap, elements holding the last
                         result highlighted, to FILE: SVG when its name ends in .svg,
                         else PNG; prints nothing

A field&apos;s text is read as the window reads it: leading blanks skipped, an optional
minus, digits up to the first other character; no digit, or a number outside the
signed 32-bit range, gives 0; a negative number wraps (-1 is 4294967295). So &quot;add&quot;
alone adds 0 and &quot;add 12ab&quot; adds 12. TEXT, POS, DELTA and FILE are single words.

The first bad line (unknown command, missing or extra argument, unknown kind,
increase, decrease or array on a node kind, a line over 65536 bytes) ends the script
with a message on standard error naming its line number; the output of the lines
before it stands.

Exit status: 0 done, 1 a picture file could not be written, 2 bad input (a bad line,
a script that cannot be read, an unknown option).

Options:
  -h, --help             print this text
  --lang LANGUAGE        ru (the default) or en: the language of the status texts and
                         messages; without it the variable HEAPDEMO_LANG, else ru
</source>
        <translation>Usage: heapdemo-cli [--lang LANGUAGE] [SCRIPT]

Runs the heap demonstration from a script: the commands in the file SCRIPT, or in
standard input when SCRIPT is missing or &quot;-&quot; (with a &quot;&gt; &quot; prompt at a terminal).
One command a line; blank lines and lines starting with # are skipped. Words are
separated by blanks; the command word may be written in any case. Each command acts
like the window&apos;s control of the same purpose and prints what its status bar would
show. The Binary tab is selected at start.

Commands:
  tab KIND               select a tab: %1, or
                         the tab text; prints &quot;%2&quot;
  add [TEXT]             type TEXT (nothing when missing) in the key field and press
                         &quot;Добавить ключ&quot;
  findmin                press &quot;Найти мин. ключ&quot;
  deletemin              press &quot;Удалить мин. ключ&quot;
  increase [POS [DELTA]] type POS in the key field and DELTA in the delta field, press
  decrease [POS [DELTA]] &quot;Увеличить значение ключа&quot; or &quot;Уменьшить значение ключа&quot;;
                         only for the binary and d-ary heaps, whose tabs show these
                         controls: for the node kinds the command is an error
  show                   print the heap as its picture shows it, each key followed by
                         its children in parentheses
  array                  print the key array of the binary or d-ary heap, positions 1
                         to the count; an error for the node kinds
  render FILE            write the picture of the heap, elements holding the last
                         result highlighted, to FILE: SVG when its name ends in .svg,
                         else PNG; prints nothing

A field&apos;s text is read as the window reads it: leading blanks skipped, an optional
minus, digits up to the first other character; no digit, or a number outside the
signed 32-bit range, gives 0; a negative number wraps (-1 is 4294967295). So &quot;add&quot;
alone adds 0 and &quot;add 12ab&quot; adds 12. TEXT, POS, DELTA and FILE are single words.

The first bad line (unknown command, missing or extra argument, unknown kind,
increase, decrease or array on a node kind, a line over 65536 bytes) ends the script
with a message on standard error naming its line number; the output of the lines
before it stands.

Exit status: 0 done, 1 a picture file could not be written, 2 bad input (a bad line,
a script that cannot be read, an unknown option).

Options:
  -h, --help             print this text
  --lang LANGUAGE        ru (the default) or en: the language of the status texts and
                         messages; without it the variable HEAPDEMO_LANG, else ru
</translation>
    </message>
</context>
</TS>
