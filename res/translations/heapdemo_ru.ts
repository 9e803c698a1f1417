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
    <message>
        <source>Invalid number</source>
        <translation>Неверное число</translation>
    </message>
    <message>
        <source>Keys added: %1</source>
        <translation>Ключей добавлено: %1</translation>
    </message>
    <message>
        <source>Invalid number in the list: &quot;%1&quot;; no key added</source>
        <translation>Неверное число в списке: «%1»; ключи не добавлены</translation>
    </message>
    <message>
        <source>Random keys added: %1, seed %2</source>
        <translation>Случайных ключей добавлено: %1, зерно %2</translation>
    </message>
    <message>
        <source>Fill cancelled</source>
        <translation>Заполнение отменено</translation>
    </message>
    <message>
        <source>Heap cleared</source>
        <translation>Куча очищена</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Действие отменено</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Действие повторено</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нечего повторять</translation>
    </message>
    <message>
        <source>Key selected</source>
        <translation>Ключ выбран</translation>
    </message>
    <message>
        <source>No key selected!</source>
        <translation>Ключ не выбран!</translation>
    </message>
    <message>
        <source>Heap built bottom-up from %1 keys</source>
        <translation>Куча построена снизу вверх из ключей: %1</translation>
    </message>
    <message>
        <source>Heap sorted: %1 keys in ascending order</source>
        <translation>Куча отсортирована: ключей по возрастанию: %1</translation>
    </message>
    <message>
        <source>Melded with a heap of keys: %1</source>
        <translation>Слито с кучей ключей: %1</translation>
    </message>
    <message>
        <source>Too many keys to meld: %1, at most %2; nothing melded</source>
        <translation>Слишком много ключей для слияния: %1, не больше %2; ничего не слито</translation>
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
    <message>
        <source>Lazy Fibonacci</source>
        <translation>Ленивые Фибоначчи</translation>
    </message>
    <message>
        <source>Lazy Fibonacci heaps</source>
        <translation>Ленивые кучи Фибоначчи</translation>
    </message>
    <message>
        <source>the binary heap</source>
        <translation>бинарная куча</translation>
    </message>
    <message>
        <source>the d-ary heap</source>
        <translation>d-арная куча</translation>
    </message>
    <message>
        <source>the binomial heap</source>
        <translation>биномиальная куча</translation>
    </message>
    <message>
        <source>the Fibonacci heap</source>
        <translation>куча Фибоначчи</translation>
    </message>
    <message>
        <source>the lazy Fibonacci heap</source>
        <translation>ленивая куча Фибоначчи</translation>
    </message>
    <message>
        <source>Pairing</source>
        <translation>Парные</translation>
    </message>
    <message>
        <source>Pairing heaps</source>
        <translation>Парные кучи</translation>
    </message>
    <message>
        <source>the pairing heap</source>
        <translation>парная куча</translation>
    </message>
    <message>
        <source>Skew</source>
        <translation>Косые</translation>
    </message>
    <message>
        <source>Skew heaps</source>
        <translation>Косые кучи</translation>
    </message>
    <message>
        <source>the skew heap</source>
        <translation>косая куча</translation>
    </message>
    <message>
        <source>Leftist</source>
        <translation>Левосторонние</translation>
    </message>
    <message>
        <source>Leftist heaps</source>
        <translation>Левосторонние кучи</translation>
    </message>
    <message>
        <source>the leftist heap</source>
        <translation>левосторонняя куча</translation>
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
    <message>
        <source>Step through the last operation…</source>
        <translation>Пошаговый просмотр последней операции…</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Настоящий размер</translation>
    </message>
    <message>
        <source>Fit the whole heap</source>
        <translation>Вся куча целиком</translation>
    </message>
    <message>
        <source>Show positions</source>
        <translation>Показывать позиции</translation>
    </message>
    <message>
        <source>Textbook layout</source>
        <translation>Как в учебнике</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Масштаб %1%</translation>
    </message>
    <message>
        <source>Position %1 selected</source>
        <translation>Позиция %1 выбрана</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Tools and options of the window</source>
        <translation>Инструменты и настройки окна</translation>
    </message>
    <message>
        <source>Heap kinds</source>
        <translation>Виды куч</translation>
    </message>
    <message>
        <source>Heap picture</source>
        <translation>Рисунок кучи</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Удалить ключ</translation>
    </message>
    <message>
        <source>Show ranks</source>
        <translation>Показывать ранги</translation>
    </message>
    <message>
        <source>More heap kinds</source>
        <translation>Другие виды куч</translation>
    </message>
    <message>
        <source>Large text</source>
        <translation>Крупный текст</translation>
    </message>
    <message>
        <source>Compare the kinds on this tab&apos;s history…</source>
        <translation>Сравнить виды на истории вкладки…</translation>
    </message>
    <message>
        <source>Exercise: do the operation yourself…</source>
        <translation>Упражнение: выполнить операцию самостоятельно…</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Not enough memory for this operation</source>
        <translation>Не хватает памяти для этой операции</translation>
    </message>
    <message>
        <source>Costs: actual and amortized, over the tab&apos;s history…</source>
        <translation>Стоимость: фактическая и амортизированная, по истории вкладки…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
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
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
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
        <source>fill needs %1 from %2 to %3, not %4</source>
        <translation>для fill нужно %1 от %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (usage: %3)</source>
        <translation>неизвестный параметр %1 команды %2 (использование: %3)</translation>
    </message>
    <message>
        <source>no heap is selected: select a tab with tab KIND first</source>
        <translation>куча не выбрана: сначала выберите вкладку командой tab KIND</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>key %1: child of %2</source>
        <translation>ключ %1: ребёнок %2</translation>
    </message>
    <message>
        <source>key %1: a root</source>
        <translation>ключ %1: корень</translation>
    </message>
    <message>
        <source>key %1: removed</source>
        <translation>ключ %1: удалён</translation>
    </message>
    <message>
        <source>children of %1: roots</source>
        <translation>дети %1: корни</translation>
    </message>
    <message>
        <source>children of %1: swapped</source>
        <translation>дети %1: поменялись местами</translation>
    </message>
    <message>
        <source>the handout %1 would have %2 pages, more than %3; to write it anyway: steps %4 --all</source>
        <translation>в раздаточном материале %1 было бы страниц: %2, больше %3; чтобы всё же записать его: steps %4 --all</translation>
    </message>
    <message>
        <source>cannot write the costs to %1: the file name must end in .csv, .svg or .pdf</source>
        <translation>не удаётся записать стоимости в %1: имя файла должно оканчиваться на .csv, .svg или .pdf</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>операция</translation>
    </message>
    <message>
        <source>actual</source>
        <translation>фактическая</translation>
    </message>
    <message>
        <source>comparisons</source>
        <translation>сравнения</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>перемещения</translation>
    </message>
    <message>
        <source>links</source>
        <translation>связывания</translation>
    </message>
    <message>
        <source>cuts</source>
        <translation>вырезания</translation>
    </message>
    <message>
        <source>Φ before</source>
        <translation>Φ до</translation>
    </message>
    <message>
        <source>Φ after</source>
        <translation>Φ после</translation>
    </message>
    <message>
        <source>amortized</source>
        <translation>амортизированная</translation>
    </message>
    <message>
        <source>Σ actual</source>
        <translation>Σ фактических</translation>
    </message>
    <message>
        <source>Σ amortized</source>
        <translation>Σ амортизированных</translation>
    </message>
    <message>
        <source>bound</source>
        <translation>граница</translation>
    </message>
    <message>
        <source>the frames %1 would be %2 SVG files, more than %3; to write them anyway: steps %4 --all</source>
        <translation>кадров %1 было бы файлов SVG: %2, больше %3; чтобы всё же записать их: steps %4 --all</translation>
    </message>
    <message>
        <source>bad number of frames a page %1 for steps: a whole number from 1 to %2 (usage: %3)</source>
        <translation>неверное число кадров на страницу %1 для steps: нужно целое число от 1 до %2 (использование: %3)</translation>
    </message>
    <message>
        <source>%1 writes one SVG file a frame and takes no number of frames a page (usage: %2)</source>
        <translation>%1 записывает по файлу SVG на кадр и не принимает числа кадров на страницу (использование: %2)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>line is longer than %1 bytes</source>
        <translation>строка длиннее %1 байт</translation>
    </message>
    <message>
        <source>cannot read the script</source>
        <translation>не удаётся прочитать сценарий</translation>
    </message>
    <message>
        <source>cannot write the standard output</source>
        <translation>не удаётся записать в стандартный вывод</translation>
    </message>
    <message>
        <source>not enough memory to run this line</source>
        <translation>не хватает памяти, чтобы выполнить эту строку</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>неизвестная команда %1</translation>
    </message>
    <message>
        <source>command %1 needs script version %2; this program reads version %3</source>
        <translation>команде %1 нужна версия сценария %2; эта программа читает версию %3</translation>
    </message>
    <message>
        <source>missing argument for %1 (usage: %2)</source>
        <translation>не хватает аргумента для %1 (формат: %2)</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2 (usage: %3)</source>
        <translation>лишний аргумент %1 для %2 (формат: %3)</translation>
    </message>
    <message>
        <source>unknown kind %1 (%2 or a tab text)</source>
        <translation>неизвестный вид кучи %1 (%2 или текст вкладки)</translation>
    </message>
    <message>
        <source>%1 is not offered for %2</source>
        <translation>команда %1 недоступна для вида «%2»</translation>
    </message>
    <message>
        <source>%1 has no key array</source>
        <translation>%1: нет массива ключей</translation>
    </message>
    <message>
        <source>the file name %1 for %2 holds a NUL byte, which no file name may hold</source>
        <translation>имя файла %1 для %2 содержит байт NUL, недопустимый в именах файлов</translation>
    </message>
    <message>
        <source>Usage: heapdemo-cli [OPTIONS] [--] [SCRIPT]
       heapdemo-cli compare [--time] [--tab KIND] SCRIPT
       heapdemo-cli exercise KIND TASK [OPTIONS] (see Exercises below)

Runs the heap demonstration from a script: the commands in the file SCRIPT, or in
standard input when SCRIPT is missing or &quot;-&quot; (with a &quot;&gt; &quot; prompt at a terminal;
other standard input is read whole before the first line runs, unless
--line-buffered is given).
One command a line; blank lines and lines starting with # are skipped. Words are
separated by blanks; the command word may be written in any case. Each command acts
like the window&apos;s control of the same purpose and prints what its status bar would
show. The Binary tab is selected at start.

Commands:
  tab KIND               select a tab by its index, its word or its tab text:
                         %1;
                         prints &quot;%2&quot;
  add [TEXT]             type TEXT (nothing when missing) in the key field and press
                         &quot;Add key&quot;
  add KEY KEY ...        add the keys in order, as one change; for each
                         prints &quot;%4&quot;. Blanks or commas separate them
                         (&quot;add 1,2,3&quot;), each read as a field; when one is no
                         number, nothing is added and the status line names it
  fill N [MAX [SEED]]    add N random keys from 0 to MAX (99 when missing),
                         drawn from SEED (from the clock when missing), as one
                         change; prints the count and the seed, so that
                         &quot;fill N MAX SEED&quot; adds the same keys again. N is from
                         1 to 10000000, MAX and SEED from 0 to 4294967295, in
                         plain digits
  meld [KEY KEY ...]     build a second heap of the tab&apos;s kind from the keys, added
                         in order, and meld it into the heap with the kind&apos;s union,
                         as &quot;Meld with a new heap of keys…&quot; does: one change, and
                         one operation for steps; on the binomial, lazy-fibonacci,
                         pairing, skew and leftist tabs, refused on the others as
                         increase is; an item that is no number melds nothing and
                         the status line names it
  findmin                press &quot;Find min key&quot;
  deletemin              press &quot;Delete min key&quot;
  increase [POS [DELTA]] type POS in the key field and DELTA in the delta field, press
  decrease [POS [DELTA]] &quot;Increase key value&quot; or &quot;Decrease key value&quot;; only for the
                         binary and d-ary heaps, whose tabs show these controls: for
                         the binomial and Fibonacci heaps the command is an error
  select K [N]           click the N-th element (1 when missing) holding key K, in
                         the order show lists keys, on the lazy-fibonacci and pairing
                         tabs; a missing element prints &quot;%5&quot;
  decrease [DELTA]       on the tabs from lazy-fibonacci on: type DELTA in the delta
                         field and press &quot;Decrease key value&quot; for the selected element
  delete                 press &quot;Delete key&quot; for the selected element; with nothing
                         selected both print &quot;%6&quot;; on the skew and leftist tabs,
                         and for increase, the status line says the change is
                         refused. select and delete are errors on the first four tabs
  build KEY KEY ...      on the binary and d-ary tabs: make the heap the keys,
                         built bottom-up (placed in the order given, then each
                         position with a child sifted down from the last to the
                         root), as one change; prints the count. An item that is
                         no number builds nothing and is named; on the other tabs
                         the status line says the change is refused
  sort                   on the binary and d-ary tabs: heap-sort the array in place
                         and print the status, then the sorted keys on one line as
                         array prints them; they stay the tab&apos;s heap
  clear                  empty the heap
  undo                   take back the tab&apos;s latest change (an add, a list, a
                         fill, a delete, an increase or decrease, a clear): the
                         heap is exactly what it was, nothing highlighted
  redo                   make the tab&apos;s latest undone change again; a new
                         change forgets the undone ones
  show                   print the heap as its picture shows it, each key followed by
                         its children in parentheses; on the lazy-fibonacci tab a
                         marked node&apos;s key is followed by *
  array                  print the key array of the binary or d-ary heap, positions 1
                         to the count; an error for the node kinds
  render [--textbook] [--positions] FILE
                         write the picture of the heap, elements holding the last
                         result highlighted, to FILE: SVG when its name ends in .svg,
                         PDF when it ends in .pdf, else PNG; prints nothing. FILE is
                         written as &quot;&gt; FILE&quot; would write it: a device or FIFO
                         straight through, a symbolic link&apos;s target, a regular file
                         replaced whole. A PNG holds at most 1000000 pixels a side;
                         larger pictures are refused at once: write them as SVG.
                         --textbook draws the textbook layout, --positions the
                         array positions of the binary and d-ary heaps, as the
                         window&apos;s &quot;Textbook layout&quot; and &quot;Show positions&quot; do; the
                         marks and rings of the tabs from lazy-fibonacci on are
                         drawn as the window draws them; -- ends the options
  render [--textbook] [--positions] -
                         write the picture as PNG to standard output; a script that
                         holds such a line prints its status and text lines on
                         standard error, so that standard output carries the
                         picture alone
  steps [FILE [FRAMES-PER-PAGE] [--all]]
                         print the frames of the tab&apos;s latest operation, one line each:
                         &quot;i/n&quot;, the heap at frame i as show writes it, and what happens,
                         separated by tabs (nothing before the tab&apos;s first operation).
                         On a heap of more than 1000 elements only the first and the
                         last frame show the heap; the others have &quot;…&quot; in its place
                         and are followed by a line for each element the step moved,
                         indented by two blanks: &quot;key K: child of P&quot;, &quot;key K: a root&quot;,
                         &quot;key K: removed&quot;, &quot;children of K: roots&quot;, &quot;children of K:
                         swapped&quot;. Under each frame, a line for each working structure
                         of the step, its name and a colon first: &quot;hole:&quot;, &quot;a[0]:&quot;, &quot;queue
                         of the heap:&quot;, &quot;carry:&quot;, &quot;result:&quot;, &quot;degree table:&quot;, &quot;degree array
                         A[0..D]:&quot;, &quot;pairs of pass 1:&quot;, &quot;merge path:&quot; and the like, &quot;—&quot; for
                         an empty slot (beyond 1000 elements, only the structures the
                         frame changes). With FILE, write them instead: a name ending in .svg
                         as one SVG picture a frame, FILE-1.svg to FILE-N.svg, as the
                         steps window shows them; any other as a PDF handout of
                         FRAMES-PER-PAGE frames a page (1 to 6, default 1; 4 or 6 fit
                         an A4 page readably), each with its picture, key array or
                         degree table, legend, sentence, pseudocode and counters. More
                         than 500 pages or files are refused at once unless --all is
                         given
  costs [FILE]           print the costs of the tab&apos;s history (after undo and redo),
                         one line per operation, a fill&apos;s or a list&apos;s keys each on
                         a line of its own under the fill&apos;s line; tab-separated
                         under a header line: the operation, the size n before it,
                         its actual cost (the units of work of its steps) and its
                         comparisons, moves, links and cuts, the kind&apos;s potential
                         before and after, the amortized cost (actual + change of
                         the potential), the running sums, and the kind&apos;s bound at
                         n (&quot;-&quot; where it has none). With FILE ending in .csv, write
                         the table there as CSV with a header row instead; any
                         other name than .csv, .svg or .pdf is a bad line

A field&apos;s text is read as the window reads it: leading blanks skipped, an optional
minus, digits up to the first other character; a number from 0 to 4294967295 is
itself, a negative one down to -2147483648 wraps (-1 is 4294967295). An empty field
reads 0; any other text without such a number at its start (&quot;abc&quot;, &quot;+5&quot;, a larger
number) prints &quot;%3&quot; and changes nothing. So &quot;add&quot; alone adds 0 and &quot;add 12ab&quot; adds 12.
TEXT, POS, DELTA and FILE are single words; add with more words, or with
a comma in its word, reads a list of keys.

The first bad line (unknown command, missing or extra argument, unknown kind,
increase, decrease or array on a node kind, a fill number out of its bounds, a
line over 65536 bytes) ends the script with a message on standard error naming
its line number; the output of the lines before it stands. A field or a list
item without a number and nothing to undo or redo are no bad lines: the status
line says so and the script goes on.

compare SCRIPT runs the add, build, fill, meld, findmin, deletemin and clear lines of one
tab of a script on a fresh heap of every kind and prints a row per kind: the comparisons,
moves, links and cuts its steps report, its actual cost in all and the largest amortized
cost of one operation (as costs gives them), with --time its time in ms, and the answers
of its find-mins and delete-mins; then whether every kind gave the same answers. A build
line runs on the kinds without a bottom-up build as a clear and adds of the same keys, a
meld line on the kinds without a meld as adds of its keys. The tab is
the one --tab names, else that of the script&apos;s last tab line (binary when it has
none), so that a script the window saved compares as it stands. A kind without a
union runs a meld as adds of its keys. The other tabs&apos; lines
and the tab&apos;s lines that not every kind runs (increase, select, show, render, ...) are
left out, and a last line counts them. An unknown command or kind is a bad line. A
fill without a seed takes one seed for every kind.

The status and text lines reach a terminal line by line; through a pipe or into a
file they are buffered and written out before a prompt, before an error message and
at the end, so that long scripts run several times faster.

Exit status: 0 done, 1 a file or standard output could not be written, 2 bad input
(a bad line, a script that cannot be read, a bad option) or too little memory, 3 the
kinds of a comparison disagreed (a fault of an engine).

Options:
  -h, --help             print this text
  --version              print the version
  --lang LANGUAGE        ru (the default) or en: the language of the status texts and
                         messages; without it the variable HEAPDEMO_LANG, else ru
  --line-buffered        write every status line at once and read standard input
                         line by line, for a program that answers each line
  --time                 with compare: time every kind as well
  --tab KIND             with compare: compare the lines of this tab, KIND as for tab
  --                     end the options: what follows is the script&apos;s name
</source>
        <translation>Использование: heapdemo-cli [ПАРАМЕТРЫ] [--] [SCRIPT]
               heapdemo-cli compare [--time] [--tab KIND] SCRIPT
               heapdemo-cli exercise KIND TASK [ПАРАМЕТРЫ] (см. «Упражнения» ниже)

Выполняет демонстрацию куч по сценарию: команды из файла SCRIPT или из
стандартного ввода, если SCRIPT не указан или равен &quot;-&quot; (в терминале —
с приглашением &quot;&gt; &quot;; иной стандартный ввод читается целиком до выполнения
первой строки, если не указан --line-buffered).
Одна команда в строке; пустые строки и строки, начинающиеся с #, пропускаются.
Слова разделяются пробелами; слово команды можно писать в любом регистре.
Каждая команда действует как элемент управления окна с тем же назначением и
печатает то, что показала бы строка состояния. В начале выбрана вкладка
&quot;Бинарные&quot;.

Команды:
  tab KIND               выбрать вкладку по номеру, слову или тексту вкладки:
                         %1;
                         печатает &quot;%2&quot;
  add [TEXT]             ввести TEXT (ничего, если его нет) в поле ключа и
                         нажать &quot;Добавить ключ&quot;
  add KEY KEY ...        добавить ключи по порядку одним изменением; для
                         каждого печатает &quot;%4&quot;. Ключи разделяются пробелами
                         или запятыми (&quot;add 1,2,3&quot;) и читаются как поле; если
                         один из них не число, ничего не добавляется, а строка
                         состояния называет его
  fill N [MAX [SEED]]    добавить N случайных ключей от 0 до MAX (99, если его
                         нет), полученных из SEED (из часов, если его нет),
                         одним изменением; печатает число ключей и зерно, так
                         что &quot;fill N MAX SEED&quot; добавит те же ключи снова. N —
                         от 1 до 10000000, MAX и SEED — от 0 до 4294967295,
                         только цифрами
  meld [KEY KEY ...]     построить вторую кучу вида вкладки из ключей, добавленных
                         по порядку, и слить её с кучей объединением этого вида,
                         как &quot;Слить с новой кучей ключей…&quot;: одно изменение и одна
                         операция для шагов; на вкладках binomial, lazy-fibonacci,
                         pairing, skew и leftist, на остальных изменение
                         отклоняется, как increase; если элемент списка не число,
                         ничего не сливается, и строка состояния его называет
  findmin                нажать &quot;Найти мин. ключ&quot;
  deletemin              нажать &quot;Удалить мин. ключ&quot;
  increase [POS [DELTA]] ввести POS в поле ключа и DELTA в поле дельты и нажать
  decrease [POS [DELTA]] &quot;Увеличить значение ключа&quot; или &quot;Уменьшить значение ключа&quot;;
                         только для бинарных куч и d-куч, на вкладках которых
                         есть эти кнопки: для биномиальных куч и куч Фибоначчи
                         команда — ошибка
  select K [N]           щёлкнуть N-й элемент (первый, если N нет) с ключом K
                         в том порядке, в каком ключи перечисляет show, на
                         вкладках lazy-fibonacci и pairing; если такого
                         элемента нет, печатает &quot;%5&quot;
  decrease [DELTA]       на вкладках начиная с lazy-fibonacci: ввести DELTA в
                         поле дельты и нажать &quot;Уменьшить значение ключа&quot; для
                         выбранного элемента
  delete                 нажать &quot;Удалить ключ&quot; для выбранного элемента; если
                         ничего не выбрано, обе команды печатают &quot;%6&quot;; на
                         вкладках skew и leftist, как и для increase, строка
                         состояния сообщает, что изменение отклонено. select и
                         delete на первых четырёх вкладках — ошибка
  build KEY KEY ...      на вкладках двоичной и d-арной кучи: сделать кучей эти
                         ключи, построив её снизу вверх (ключи ставятся в данном
                         порядке, затем каждая позиция с ребёнком просеивается
                         вниз, от последней до корня), как одно изменение;
                         печатает их число. Элемент списка, который не число,
                         ничего не строит и называется; на других вкладках строка
                         состояния сообщает, что изменение отклонено
  sort                   на вкладках двоичной и d-арной кучи: отсортировать массив
                         пирамидальной сортировкой на месте и напечатать
                         состояние, затем отсортированные ключи одной строкой, как
                         их печатает array; они остаются кучей вкладки
  clear                  очистить кучу
  undo                   отменить последнее изменение вкладки (добавление,
                         список, заполнение, удаление, увеличение или
                         уменьшение, очистку): куча становится в точности
                         такой, какой была, ничего не выделено
  redo                   снова выполнить последнее отменённое изменение
                         вкладки; новое изменение забывает отменённые
  show                   напечатать кучу так, как её показывает картинка:
                         каждый ключ, а за ним в скобках его дети; на вкладке
                         lazy-fibonacci за ключом помеченного узла стоит *
  array                  напечатать массив ключей бинарной кучи или d-кучи,
                         позиции от 1 до числа элементов; для куч из узлов —
                         ошибка
  render [--textbook] [--positions] FILE
                         записать в FILE картинку кучи с выделенными
                         элементами последнего результата: SVG, если имя
                         оканчивается на .svg, PDF, если на .pdf, иначе PNG;
                         ничего не печатает. FILE записывается так, как его
                         записало бы &quot;&gt; FILE&quot;: устройство или FIFO — напрямую,
                         символьная ссылка — в её цель, обычный файл
                         заменяется целиком. У PNG не больше 1000000 пикселей
                         по стороне; картинки крупнее отклоняются сразу:
                         записывайте их в SVG. --textbook рисует учебное
                         расположение, --positions — позиции в массиве у
                         бинарных куч и d-куч, как это делают в окне
                         &quot;Как в учебнике&quot; и &quot;Показывать позиции&quot;; пометки
                         и кольца вкладок начиная с lazy-fibonacci рисуются
                         так, как их рисует окно; -- заканчивает ключи
  render [--textbook] [--positions] -
                         записать картинку в формате PNG в стандартный вывод;
                         сценарий с такой строкой печатает строки состояния и
                         текст в стандартный поток ошибок, чтобы в стандартном
                         выводе была только картинка
  steps [FILE [FRAMES-PER-PAGE] [--all]]
                         напечатать кадры последней операции вкладки, по
                         строке на кадр: &quot;i/n&quot;, кучу в кадре i так, как её
                         пишет show, и что происходит, через табуляцию (ничего
                         до первой операции вкладки). В куче больше 1000
                         элементов кучу показывают только первый и последний
                         кадры; у остальных на её месте &quot;…&quot;, а за ними идёт
                         по строке на каждый элемент, который шаг переместил,
                         с отступом в два пробела: &quot;ключ K: ребёнок P&quot;, &quot;ключ
                         K: корень&quot;, &quot;ключ K: удалён&quot;, &quot;дети K: корни&quot;, &quot;дети
                         K: поменялись местами&quot;. Под каждым кадром — по строке
                         на каждую рабочую структуру шага, сначала её имя и
                         двоеточие: &quot;дыра:&quot;, &quot;a[0]:&quot;, &quot;очередь кучи:&quot;,
                         &quot;перенос:&quot;, &quot;результат:&quot;, &quot;таблица степеней:&quot;,
                         &quot;массив степеней A[0..D]:&quot;, &quot;пары прохода 1:&quot;, &quot;путь
                         слияния:&quot; и подобные, &quot;—&quot; для пустой ячейки (в куче
                         больше 1000 элементов — только структуры, которые кадр
                         меняет). С FILE — вместо этого записать
                         их: имя с окончанием .svg — картинками SVG, по файлу на
                         кадр, от FILE-1.svg до FILE-N.svg, как их показывает
                         окно шагов; любое другое — раздаточным материалом PDF
                         по FRAMES-PER-PAGE кадров на страницу (от 1 до 6, по
                         умолчанию 1; 4 или 6 удобно читаются на листе A4), в
                         каждом картинка, массив ключей или таблица степеней,
                         легенда, фраза, псевдокод и счётчики. Больше 500
                         страниц или файлов отклоняется сразу, если не дано
                         --all
  costs [FILE]           напечатать стоимости истории вкладки (после отмен и
                         повторов), строку на операцию, каждый ключ заполнения
                         или списка отдельной строкой под строкой заполнения;
                         через табуляцию под строкой заголовков: операция,
                         размер n перед ней, её фактическая стоимость (единицы
                         работы её шагов) и её сравнения, перемещения,
                         связывания и вырезания, потенциал вида до и после,
                         амортизированная стоимость (фактическая + изменение
                         потенциала), нарастающие суммы и граница вида при n
                         (&quot;-&quot;, где её нет). С FILE, оканчивающимся на .csv,
                         вместо этого записать таблицу туда в CSV со строкой
                         заголовков; любое имя, кроме .csv, .svg и .pdf, —
                         ошибочная строка

Текст поля читается так, как его читает окно: начальные пробелы пропускаются,
затем необязательный минус и цифры до первого другого знака; число от 0 до
4294967295 остаётся собой, отрицательное до -2147483648 берётся по модулю 2^32
(-1 — это 4294967295). Пустое поле читается как 0; любой другой текст без
такого числа в начале (&quot;abc&quot;, &quot;+5&quot;, число больше) печатает &quot;%3&quot; и ничего не
меняет. Поэтому &quot;add&quot; без слов добавляет 0, а &quot;add 12ab&quot; добавляет 12.
TEXT, POS, DELTA и FILE — одно слово каждый; add с несколькими словами или с
запятой в слове читает список ключей.

Первая ошибочная строка (неизвестная команда, недостающий или лишний аргумент,
неизвестный вид кучи, increase, decrease или array для кучи из узлов, число
fill вне его границ, строка длиннее 65536 байт) завершает сценарий сообщением
в стандартном потоке ошибок с номером этой строки; вывод строк перед ней
остаётся. Поле или элемент списка без числа и отсутствие того, что можно
отменить или повторить, — не ошибки: строка состояния сообщает об этом, и
сценарий продолжается.

compare SCRIPT выполняет строки add, build, fill, meld, findmin, deletemin и clear одной
вкладки сценария на новой куче каждого вида и печатает по строке на вид: число
сравнений, перемещений, связываний и вырезаний, о которых сообщают его шаги,
его фактическая стоимость всего и наибольшая амортизированная стоимость одной
операции (как их даёт costs), с --time — его время в мс, и ответы его поисков и удалений минимума; затем —
дали ли все виды одинаковые ответы. Строка build на видах без построения снизу
вверх выполняется как очистка и добавление тех же ключей, строка meld на видах
без слияния — как добавление её ключей. Вкладка — та, что названа в --tab, иначе
вкладка последней строки tab сценария (binary, если таких строк нет), так что
сценарий, сохранённый окном, сравнивается как есть. Вид без объединения
выполняет meld как добавления его ключей. Строки других вкладок и
строки этой вкладки, которые выполняют не все виды (increase, select, show,
render, ...), пропускаются, и последняя строка вывода их считает. Неизвестная
команда или неизвестный вид кучи — ошибочная строка. fill без зерна берёт одно
зерно для всех видов.

Строки состояния и текст попадают в терминал построчно; в канал или в файл они
выводятся через буфер: перед приглашением, перед сообщением об ошибке и в
конце, так что длинные сценарии выполняются в несколько раз быстрее.

Код возврата: 0 — выполнено, 1 — не удалось записать файл или стандартный
вывод, 2 — ошибочный ввод (ошибочная строка, сценарий, который не удаётся
прочитать, ошибочный параметр) или нехватка памяти, 3 — виды куч в сравнении
дали разные ответы (ошибка в реализации одного из них).

Параметры:
  -h, --help             напечатать эту справку
  --version              напечатать версию
  --lang LANGUAGE        ru (по умолчанию) или en: язык строк состояния и
                         сообщений; без него — переменная HEAPDEMO_LANG,
                         иначе ru
  --line-buffered        выводить каждую строку состояния сразу и читать
                         стандартный ввод построчно — для программы, которая
                         отвечает на каждую строку
  --time                 с compare: ещё и замерить время каждого вида
  --tab KIND             с compare: сравнить строки этой вкладки, KIND — как
                         в команде tab
  --                     конец параметров: дальше идёт имя сценария
</translation>
    </message>
    <message>
        <source>
Costs of a tab&apos;s history:
  costs FILE.svg         write the plot of the costs of the tab&apos;s standing history to
  costs FILE.pdf         FILE, as the window&apos;s costs view (Ctrl+G) draws it: a bar of
                         actual cost per operation, the amortized cost as a line, the
                         potential shaded, the running sums below and the kind&apos;s bound
                         for reference; prints nothing. FILE is written as render
                         writes it; any other name is a bad line
</source>
        <translation>
Стоимость истории вкладки:
  costs ФАЙЛ.svg         записать график стоимости действующей истории вкладки в
  costs ФАЙЛ.pdf         ФАЙЛ, как его рисует окно стоимости (Ctrl+G): столбик
                         фактической стоимости каждой операции, амортизированная
                         стоимость линией, потенциал заливкой, нарастающие суммы
                         ниже и оценка вида для сравнения; ничего не печатает. ФАЙЛ
                         записывается так же, как у render; любое другое имя —
                         ошибочная строка
</translation>
    </message>
</context>
<context>
    <name>ComparisonScript</name>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>line is longer than %1 bytes</source>
        <translation>строка длиннее %1 байт</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>неизвестная команда %1</translation>
    </message>
    <message>
        <source>unknown kind %1 (%2 or a tab text)</source>
        <translation>неизвестный вид кучи %1 (%2 или текст вкладки)</translation>
    </message>
    <message>
        <source>tab needs one kind (usage: tab KIND)</source>
        <translation>для tab нужен один вид кучи (формат: tab KIND)</translation>
    </message>
    <message>
        <source>add needs a number, not %1</source>
        <translation>для add нужно число, а не %1</translation>
    </message>
    <message>
        <source>add needs numbers, not %1</source>
        <translation>для add нужны числа, а не %1</translation>
    </message>
    <message>
        <source>build needs numbers, not %1</source>
        <translation>для build нужны числа, а не %1</translation>
    </message>
    <message>
        <source>meld needs numbers, not %1</source>
        <translation>для meld нужны числа, а не %1</translation>
    </message>
    <message>
        <source>usage: fill N [MAX [SEED]]</source>
        <translation>формат: fill N [MAX [SEED]]</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>у %1 нет аргументов</translation>
    </message>
    <message>
        <source>every kind gave the same answers (%1)</source>
        <translation>все виды куч дали одинаковые ответы (%1)</translation>
    </message>
    <message>
        <source>fault: answer %1 differs: %2 gave %3, %4 gave %5</source>
        <translation>ошибка: ответ %1 расходится: %2 дали %3, %4 дали %5</translation>
    </message>
    <message>
        <source>lines compared from tab %1: %2; left out: %3 of other tabs, %4 that not every kind runs</source>
        <translation>сравнено строк вкладки %1: %2; пропущено: %3 других вкладок, %4 не для всех видов куч</translation>
    </message>
</context>
<context>
    <name>CliProgram</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--lang needs a language (ru or en)</source>
        <translation>для --lang нужен язык (ru или en)</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; for --lang (ru or en)</source>
        <translation>неизвестный язык &apos;%1&apos; для --lang (ru или en)</translation>
    </message>
    <message>
        <source>HEAPDEMO_LANG names no language: &apos;%1&apos; (ru or en); Russian is used</source>
        <translation>HEAPDEMO_LANG не называет язык: &apos;%1&apos; (ru или en); выбран русский</translation>
    </message>
    <message>
        <source>--time goes with compare only</source>
        <translation>--time используется только с compare</translation>
    </message>
    <message>
        <source>--tab goes with compare only</source>
        <translation>--tab используется только с compare</translation>
    </message>
    <message>
        <source>--tab needs a tab (usage: --tab KIND)</source>
        <translation>для --tab нужна вкладка (формат: --tab KIND)</translation>
    </message>
    <message>
        <source>unknown kind %1 for --tab (%2 or a tab text)</source>
        <translation>неизвестный вид кучи %1 для --tab (%2 или текст вкладки)</translation>
    </message>
    <message>
        <source>compare needs a script</source>
        <translation>для compare нужен сценарий</translation>
    </message>
    <message>
        <source>more than one script given</source>
        <translation>указано больше одного сценария</translation>
    </message>
    <message>
        <source>Try &apos;heapdemo-cli --help&apos;.</source>
        <translation>Справка: &apos;heapdemo-cli --help&apos;.</translation>
    </message>
    <message>
        <source>cannot open script &apos;%1&apos;: %2</source>
        <translation>не удаётся открыть сценарий &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot write the costs &quot;%1&quot;: %2</source>
        <translation>не удаётся записать стоимости &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot read script &apos;%1&apos;</source>
        <translation>не удаётся прочитать сценарий &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read script &apos;%1&apos;: is a directory</source>
        <translation>не удаётся прочитать сценарий &apos;%1&apos;: это папка</translation>
    </message>
    <message>
        <source>not enough memory to go on</source>
        <translation>не хватает памяти, чтобы продолжить</translation>
    </message>
    <message>
        <source>not enough memory to compare the kinds on this script</source>
        <translation>не хватает памяти, чтобы сравнить виды куч на этом сценарии</translation>
    </message>
    <message>
        <source>
Exercises:
  heapdemo-cli exercise KIND TASK [--keys N] [--seed S] [--count C]
                        [--sheet FILE.pdf] [--answers FILE.pdf]
                        [--solution] [--answer &quot;A1 A2 ...&quot;]
  heapdemo-cli exercise --help
  prints C exercises (1 when missing) on KIND heaps, numbered from 1 with the
  seeds S, S+1, ... (S is 1 when missing): the number and the seed, the starting
  heap as show writes it (N elements, 10 when missing, from 1 to 200, drawn by a
  seeded history of adds, delete-mins and, where the kind offers them,
  decreases), and the task. The same KIND, TASK, N and S give the same exercise
  on every run. A task that would take no action (an add that links nothing,
  a decrease of a root) is drawn again, on from the same seed, until it takes
  one; where no heap of N elements gives it one (an add on a binomial heap of
  an even size), the heap has one element more or less. TASK is one of
    add [K]                 add the key K
    deletemin               delete the minimum
    increase [POS DELTA]    increase the key at position POS (binary, dary)
    decrease [POS DELTA]    decrease the key at position POS (binary, dary)
    decrease [K DELTA]      decrease the element K (lazy-fibonacci, pairing)
    delete [K]              delete the element K (lazy-fibonacci, pairing)
    build [K1 K2 ...]       build a heap of the keys bottom-up, in the order
                            given (binary, dary); N keys drawn when missing
    sort                    heap-sort the heap (binary, dary)
    meld [K1 K2 ...]        meld with a heap of the keys, inserted one by one
                            (binomial, lazy-fibonacci, pairing, skew, leftist)
  Arguments left out are drawn from the seed. An element is written K, the first
  element with the key K in the order show lists keys, or K#N, the N-th one,
  counted in the heap as it stands before the action.
  --sheet     writes a printable sheet, one exercise a page (A4): the number
              and the seed, the task, the starting tree drawn, room to work
  --answers   writes the answer key: each exercise&apos;s steps as steps FILE.pdf
              draws them, 4 frames a page, every page headed by the number,
              the seed, the task and the solution; more than 500 pages are
              refused. A file that cannot be written is named with exit
              status 1, and nothing is left half written
  --help      prints this section
  --solution  prints the right actions instead, one line per exercise
  --answer    grades the actions of one exercise: each one &quot;right&quot; or &quot;wrong:
              expected K&quot; with the reason, then &quot;score N of M&quot;; the exit status
              is 0 when all are right, 4 otherwise
  An action is the element the algorithm moves, links or cuts: in a sift, the
  element that takes the hole&apos;s place; in a delete-min of the array kinds, first
  the last element; in a sort, first the root that changes places with the
  last of the heap part; the root that leaves the heap; in a link, the root that
  becomes the child; the node cut; in a meld, the root that stays on top; the
  node whose children change places; after the root lists of a lazy Fibonacci
  meld are joined, the root that becomes the minimum. Where the tie rule of the
  kind decides between equal keys, the other choice counts as right.
</source>
        <translation>
Упражнения:
  heapdemo-cli exercise KIND TASK [--keys N] [--seed S] [--count C]
                        [--sheet FILE.pdf] [--answers FILE.pdf]
                        [--solution] [--answer &quot;A1 A2 ...&quot;]
  heapdemo-cli exercise --help
  печатает C упражнений (1, если не указано) на куче вида KIND, с номерами от 1 и
  зёрнами S, S+1, ... (S равно 1, если не указано): номер и зерно, начальную кучу
  так, как её пишет show (N элементов, 10, если не указано, от 1 до 200; куча
  получается случайной по зерну историей добавлений, удалений минимума и, где вид
  их предлагает, уменьшений), и задание. Одни и те же KIND, TASK, N и S дают одно
  и то же упражнение при каждом запуске. Задание, которое не потребовало бы ни
  одного действия (добавление, которое ничего не связывает, уменьшение корня),
  выбирается заново, дальше по тому же зерну, пока действие не появится; где ни
  одна куча из N элементов его не даёт (добавление в биномиальную кучу чётного
  размера), в куче на элемент больше или меньше. TASK — одно из
    add [K]                 добавить ключ K
    deletemin               удалить минимум
    increase [POS DELTA]    увеличить ключ в позиции POS (binary, dary)
    decrease [POS DELTA]    уменьшить ключ в позиции POS (binary, dary)
    decrease [K DELTA]      уменьшить элемент K (lazy-fibonacci, pairing)
    delete [K]              удалить элемент K (lazy-fibonacci, pairing)
    build [K1 K2 ...]       построить кучу из ключей снизу вверх, в их порядке
                            (binary, dary); без ключей выбирается N ключей
    sort                    пирамидальная сортировка кучи (binary, dary)
    meld [K1 K2 ...]        слить с кучей из ключей, вставленных по одному
                            (binomial, lazy-fibonacci, pairing, skew, leftist)
  Недостающие аргументы выбираются по зерну. Элемент записывается как K — первый
  элемент с ключом K в том порядке, в котором show перечисляет ключи, или K#N —
  N-й такой элемент, считая в куче такой, какой она была перед действием.
  --sheet     записывает лист для печати, по упражнению на страницу (A4): номер
              и зерно, задание, нарисованное начальное дерево, место для работы
  --answers   записывает ключ ответов: шаги каждого упражнения так, как их
              рисует steps FILE.pdf, по 4 кадра на страницу, и на каждой
              странице номер, зерно, задание и решение; больше 500 страниц не
              записывается. Файл, который не удаётся записать, называется в
              сообщении с кодом выхода 1, и ничего не остаётся записанным
              наполовину
  --help      печатает этот раздел
  --solution  печатает вместо этого правильные действия, по строке на упражнение
  --answer    проверяет действия одного упражнения: каждое «верно» или «неверно:
              ожидалось K» с причиной, затем «итог: N из M»; код выхода 0, если
              все верны, иначе 4
  Действие — это элемент, который алгоритм перемещает, связывает или отрезает: при
  просеивании — элемент, занимающий место дырки; при удалении минимума в
  массивных кучах сначала последний элемент; при сортировке сначала корень,
  меняющийся местами с последним элементом части-кучи; корень, покидающий кучу;
  при связывании — корень, становящийся потомком; отрезаемый узел; при слиянии —
  корень, остающийся сверху; узел, потомки которого меняются местами; после
  соединения списков корней при слиянии ленивых фибоначчиевых куч — корень,
  становящийся минимумом. Где правило
  равных ключей вида выбирает между равными ключами, другой выбор тоже верен.
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>the answer key %1 would have %2 pages, more than %3; take fewer exercises (--count) or fewer keys (--keys)</source>
        <translation>в ключе ответов %1 было бы страниц: %2, больше %3; возьмите меньше упражнений (--count) или меньше ключей (--keys)</translation>
    </message>
    <message>
        <source>%1 needs a number from %2 to %3, not %4</source>
        <translation>для %1 нужно число от %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>exercise needs a kind and a task (usage: exercise KIND TASK)</source>
        <translation>для exercise нужны вид кучи и задание (формат: exercise KIND TASK)</translation>
    </message>
    <message>
        <source>unknown kind %1 (%2 or a tab text)</source>
        <translation>неизвестный вид кучи %1 (%2 или текст вкладки)</translation>
    </message>
    <message>
        <source>unknown task %1 (add, deletemin, increase, decrease, delete, build, sort or meld)</source>
        <translation>неизвестное задание %1 (add, deletemin, increase, decrease, delete, build, sort или meld)</translation>
    </message>
    <message>
        <source>wrong arguments for %1 (usage: %2)</source>
        <translation>неверные аргументы для %1 (формат: %2)</translation>
    </message>
    <message>
        <source>%1 is no element (K or K#N) for %2</source>
        <translation>%1 — не элемент (K или K#N) для %2</translation>
    </message>
    <message>
        <source>%1 is no position for %2</source>
        <translation>%1 — не позиция для %2</translation>
    </message>
    <message>
        <source>%1 is no number for %2</source>
        <translation>%1 — не число для %2</translation>
    </message>
    <message>
        <source>%1 is no key for %2</source>
        <translation>%1 — не ключ для %2</translation>
    </message>
    <message>
        <source>%1 takes at most %2 keys</source>
        <translation>%1 принимает не больше %2 ключей</translation>
    </message>
    <message>
        <source>--answer grades one exercise: leave out --count</source>
        <translation>--answer проверяет одно упражнение: уберите --count</translation>
    </message>
    <message>
        <source>--answer and --solution go separately</source>
        <translation>--answer и --solution не используются вместе</translation>
    </message>
    <message>
        <source>%1 in --answer is no action (K or K#N)</source>
        <translation>%1 в --answer — не действие (K или K#N)</translation>
    </message>
</context>
<context>
    <name>LazyPictureWriter</name>
    <message>
        <source>standard output is a terminal, not a place for a picture; send it to a file, as in heapdemo-cli SCRIPT &gt; heap.png</source>
        <translation>стандартный вывод — терминал, а не место для картинки; направьте его в файл, например heapdemo-cli SCRIPT &gt; heap.png</translation>
    </message>
    <message>
        <source>cannot write the picture to standard output: %1</source>
        <translation>не удаётся записать картинку в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>cannot write the picture to standard output</source>
        <translation>не удаётся записать картинку в стандартный вывод</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>The array is full: its capacity doubles from %1 to %2.</source>
        <translation>Массив заполнен: его ёмкость удваивается с %1 до %2.</translation>
    </message>
    <message>
        <source>%1 comes in at position %2, the new last position: the hole is there.</source>
        <translation>%1 встаёт на позицию %2, новую последнюю: там дыра.</translation>
    </message>
    <message>
        <source>%1 is copied to a[0] as a sentinel: the climb cannot pass the root.</source>
        <translation>%1 копируется в a[0] как ограничитель: подъём не пройдёт выше корня.</translation>
    </message>
    <message>
        <source>%1 at position 1 is compared with its own copy in a[0]: the climb stops at the root.</source>
        <translation>%1 на позиции 1 сравнивается со своей копией в a[0]: подъём останавливается у корня.</translation>
    </message>
    <message>
        <source>%1 at position %2 is compared with its parent %3 at position %4: the parent is greater and moves down.</source>
        <translation>%1 на позиции %2 сравнивается с родителем %3 на позиции %4: родитель больше и опускается.</translation>
    </message>
    <message>
        <source>%1 at position %2 is compared with its parent %3 at position %4: the order holds, the key stays.</source>
        <translation>%1 на позиции %2 сравнивается с родителем %3 на позиции %4: порядок соблюдён, ключ остаётся.</translation>
    </message>
    <message>
        <source>Child %1 at position %2 is compared with child %3 at position %4: %3 is smaller and is the least so far.</source>
        <translation>Ребёнок %1 на позиции %2 сравнивается с ребёнком %3 на позиции %4: %3 меньше, он пока наименьший.</translation>
    </message>
    <message>
        <source>Child %1 at position %2 is compared with child %3 at position %4: %1 stays the least so far.</source>
        <translation>Ребёнок %1 на позиции %2 сравнивается с ребёнком %3 на позиции %4: пока наименьшим остаётся %1.</translation>
    </message>
    <message>
        <source>The least child %1 at position %2 is smaller than %3: it moves up.</source>
        <translation>Наименьший из детей, %1 на позиции %2, меньше, чем %3: он поднимается.</translation>
    </message>
    <message>
        <source>The least child %1 at position %2 is not smaller than %3: the key stops here.</source>
        <translation>Наименьший из детей, %1 на позиции %2, не меньше, чем %3: ключ остаётся здесь.</translation>
    </message>
    <message>
        <source>%1 moves from position %2 to position %3; the hole moves to position %2.</source>
        <translation>%1 переходит с позиции %2 на позицию %3; дыра переходит на позицию %2.</translation>
    </message>
    <message>
        <source>%1 is put into the hole at position %2.</source>
        <translation>%1 ставится в дыру на позиции %2.</translation>
    </message>
    <message>
        <source>%1 leaves the root; the heap is empty now.</source>
        <translation>%1 покидает корень; теперь куча пуста.</translation>
    </message>
    <message>
        <source>%1 leaves the root; the last key, %2 from position %3, is held for the hole at position %4.</source>
        <translation>%1 покидает корень; последний ключ, %2 с позиции %3, удерживается для дыры на позиции %4.</translation>
    </message>
    <message>
        <source>The key at position %1 changes from %2 to %3 and is held there.</source>
        <translation>Ключ на позиции %1 меняется с %2 на %3 и удерживается там.</translation>
    </message>
    <message>
        <source>Position %1 is not between 1 and %2: the change is refused.</source>
        <translation>Позиция %1 не лежит между 1 и %2: изменение отклонено.</translation>
    </message>
    <message>
        <source>%1 + %2 does not fit in 32 bits: the change is refused.</source>
        <translation>%1 + %2 не помещается в 32 бита: изменение отклонено.</translation>
    </message>
    <message>
        <source>%1 is not greater than %2: the change is refused.</source>
        <translation>%1 не больше, чем %2: изменение отклонено.</translation>
    </message>
    <message>
        <source>The least key is at the root: %1.</source>
        <translation>Наименьший ключ лежит в корне: %1.</translation>
    </message>
    <message>
        <source>The %1 keys are placed in the array in the order given; each position with a child is now sifted down, from the last to the root.</source>
        <translation>%1 ключей помещены в массив в данном порядке; теперь каждая позиция, у которой есть ребёнок, просеивается вниз, от последней до корня.</translation>
    </message>
    <message>
        <source>%1 at position %2 is held for a sift-down: the subtrees below it are heaps already.</source>
        <translation>%1 в позиции %2 отложен для просеивания вниз: поддеревья под ним уже кучи.</translation>
    </message>
    <message>
        <source>The least key %1 goes to position %2 and joins the sorted part; %3 from there is held for the hole at the root.</source>
        <translation>Наименьший ключ %1 уходит в позицию %2 и присоединяется к отсортированной части; %3 оттуда отложен для дырки в корне.</translation>
    </message>
    <message>
        <source>The %1 keys, sorted in descending order, are reversed: ascending, they are a heap again.</source>
        <translation>%1 ключей, отсортированные по убыванию, переставлены в обратном порядке: по возрастанию они снова куча.</translation>
    </message>
    <message>
        <source>The heap is empty.</source>
        <translation>Куча пуста.</translation>
    </message>
    <message>
        <source>%1 (degree %2) is taken from the heap&apos;s roots, the only ones left.</source>
        <translation>%1 (степень %2) берётся из корней кучи — других не осталось.</translation>
    </message>
    <message>
        <source>%1 (degree %2) is taken from the other heap&apos;s roots, the only ones left.</source>
        <translation>%1 (степень %2) берётся из корней другой кучи — других не осталось.</translation>
    </message>
    <message>
        <source>%1 (degree %2) is taken from the heap&apos;s roots: its degree is the smaller.</source>
        <translation>%1 (степень %2) берётся из корней кучи: его степень меньше.</translation>
    </message>
    <message>
        <source>%1 (degree %2) is taken from the other heap&apos;s roots: its degree is the smaller.</source>
        <translation>%1 (степень %2) берётся из корней другой кучи: его степень меньше.</translation>
    </message>
    <message>
        <source>%1 (degree %2) is taken from the heap&apos;s roots: the degrees are equal, and the heap&apos;s roots go first.</source>
        <translation>%1 (степень %2) берётся из корней кучи: степени равны, и корни кучи идут первыми.</translation>
    </message>
    <message>
        <source>Root %1 at position %2 is compared with the least so far, %3 at position %4: %1 is smaller and is the least so far.</source>
        <translation>Корень %1 на позиции %2 сравнивается с пока наименьшим, %3 на позиции %4: %1 меньше, он пока наименьший.</translation>
    </message>
    <message>
        <source>Root %1 at position %2 is compared with the least so far, %3 at position %4: %3 stays the least so far.</source>
        <translation>Корень %1 на позиции %2 сравнивается с пока наименьшим, %3 на позиции %4: пока наименьшим остаётся %3.</translation>
    </message>
    <message>
        <source>Root %1 is compared with the least so far, %2: %1 is smaller and is the least so far.</source>
        <translation>Корень %1 сравнивается с пока наименьшим, %2: %1 меньше, он пока наименьший.</translation>
    </message>
    <message>
        <source>Root %1 is compared with the least so far, %2: %2 stays the least so far.</source>
        <translation>Корень %1 сравнивается с пока наименьшим, %2: пока наименьшим остаётся %2.</translation>
    </message>
    <message>
        <source>%1 at position %2 is the first root holding the least key.</source>
        <translation>%1 на позиции %2 — первый корень с наименьшим ключом.</translation>
    </message>
    <message>
        <source>%1 is the first root holding the least key.</source>
        <translation>%1 — первый корень с наименьшим ключом.</translation>
    </message>
    <message>
        <source>A heap of one tree holding %1 is made.</source>
        <translation>Создаётся куча из одного дерева с ключом %1.</translation>
    </message>
    <message>
        <source>The heap has no roots: the new heap becomes the heap.</source>
        <translation>В куче нет корней: новая куча и становится кучей.</translation>
    </message>
    <message>
        <source>%1 leaves the roots; it has no children.</source>
        <translation>%1 покидает корни; детей у него нет.</translation>
    </message>
    <message>
        <source>%1 leaves the roots; its %2 children form a heap of their own.</source>
        <translation>%1 покидает корни; его дети (%2) образуют отдельную кучу.</translation>
    </message>
    <message>
        <source>The two heaps are united: their roots are taken in the order of their degrees.</source>
        <translation>Две кучи объединяются: их корни берутся в порядке степеней.</translation>
    </message>
    <message>
        <source>%1 (degree %2) becomes the carry.</source>
        <translation>%1 (степень %2) становится переносом.</translation>
    </message>
    <message>
        <source>There is no carry: %1 (degree %2) becomes the carry.</source>
        <translation>Переноса нет: %1 (степень %2) становится переносом.</translation>
    </message>
    <message>
        <source>%1 and %2 both have degree %3 and equal keys: they are linked, and the carry stays the parent.</source>
        <translation>У %1 и %2 одна степень, %3, и равные ключи: они связываются, родителем остаётся перенос.</translation>
    </message>
    <message>
        <source>%1 and %2 both have degree %3: they are linked, and %1, the smaller key, is the parent.</source>
        <translation>У %1 и %2 одна степень, %3: они связываются, родителем становится %1, меньший ключ.</translation>
    </message>
    <message>
        <source>Both queues are used up: the carry %1 joins the result.</source>
        <translation>Обе очереди исчерпаны: перенос %1 переходит в результат.</translation>
    </message>
    <message>
        <source>The carry %1 has degree %2, the smaller one: it joins the result.</source>
        <translation>Степень переноса %1, %2, меньше: он переходит в результат.</translation>
    </message>
    <message>
        <source>%1 has degree %2, smaller than the carry&apos;s: it joins the result.</source>
        <translation>Степень %1, %2, меньше степени переноса: он переходит в результат.</translation>
    </message>
    <message>
        <source>The result becomes the heap.</source>
        <translation>Результат становится кучей.</translation>
    </message>
    <message>
        <source>%1 comes in as a new root at position 1.</source>
        <translation>%1 входит новым корнем на позицию 1.</translation>
    </message>
    <message>
        <source>Table entry %1 is -1: there is no other root of degree %1.</source>
        <translation>Элемент таблицы %1 равен -1: другого корня степени %1 нет.</translation>
    </message>
    <message>
        <source>Table entry %1 names position %2: a root of degree %1 is there.</source>
        <translation>Элемент таблицы %1 указывает на позицию %2: там корень степени %1.</translation>
    </message>
    <message>
        <source>%1 at position %2 and %3 at position %4 are linked: the keys are equal, and %1, the root that was already there, is the parent.</source>
        <translation>%1 на позиции %2 и %3 на позиции %4 связываются: ключи равны, и родителем становится %1, корень, который уже был.</translation>
    </message>
    <message>
        <source>%1 at position %2 and %3 at position %4 are linked: %1 has the smaller key and is the parent.</source>
        <translation>%1 на позиции %2 и %3 на позиции %4 связываются: у %1 ключ меньше, он — родитель.</translation>
    </message>
    <message>
        <source>The table is rebuilt from the roots.</source>
        <translation>Таблица перестраивается по корням.</translation>
    </message>
    <message>
        <source>The table is rebuilt from the roots, leaving out the carry at position %1.</source>
        <translation>Таблица перестраивается по корням без переноса на позиции %1.</translation>
    </message>
    <message>
        <source>No roots remain: the table is cleared.</source>
        <translation>Корней не осталось: таблица очищается.</translation>
    </message>
    <message>
        <source>%1, a child of %2, moves to the roots at position 1.</source>
        <translation>%1, ребёнок %2, переходит в корни на позицию 1.</translation>
    </message>
    <message>
        <source>%1 leaves the roots.</source>
        <translation>%1 покидает корни.</translation>
    </message>
    <message>
        <source>The heap before the operation.</source>
        <translation>Куча до операции.</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Готово: %1</translation>
    </message>
    <message>
        <source>comparisons %1 · moves %2 · links %3 · table rebuilds %4</source>
        <translation>сравнений %1 · перемещений %2 · связываний %3 · перестроек таблицы %4</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>шаг %1 из %2</translation>
    </message>
    <message>
        <source>compared</source>
        <translation>сравнивается</translation>
    </message>
    <message>
        <source>chosen: the least so far, or found</source>
        <translation>выбран: пока наименьший или найденный</translation>
    </message>
    <message>
        <source>moved, or put in place</source>
        <translation>перемещён или поставлен на место</translation>
    </message>
    <message>
        <source>the hole, with the key held for it</source>
        <translation>дыра с удерживаемым для неё ключом</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новый</translation>
    </message>
    <message>
        <source>linked</source>
        <translation>связан</translation>
    </message>
    <message>
        <source>the carry</source>
        <translation>перенос</translation>
    </message>
    <message>
        <source>Binary heap</source>
        <translation>Бинарная куча</translation>
    </message>
    <message>
        <source>d-heap</source>
        <translation>d-куча</translation>
    </message>
    <message>
        <source>Binomial heap</source>
        <translation>Биномиальная куча</translation>
    </message>
    <message>
        <source>Fibonacci heap</source>
        <translation>Куча Фибоначчи</translation>
    </message>
    <message>
        <source>Lazy Fibonacci heap</source>
        <translation>Ленивая куча Фибоначчи</translation>
    </message>
    <message>
        <source>Pairing heap</source>
        <translation>Парная куча</translation>
    </message>
    <message>
        <source>Skew heap</source>
        <translation>Косая куча</translation>
    </message>
    <message>
        <source>Leftist heap</source>
        <translation>Левосторонняя куча</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>добавить %1</translation>
    </message>
    <message>
        <source>Find min key</source>
        <translation>найти мин. ключ</translation>
    </message>
    <message>
        <source>Delete min key</source>
        <translation>удалить мин. ключ</translation>
    </message>
    <message>
        <source>Increase the key at position %1 by %2</source>
        <translation>увеличить ключ на позиции %1 на %2</translation>
    </message>
    <message>
        <source>Decrease the key at position %1 by %2</source>
        <translation>уменьшить ключ на позиции %1 на %2</translation>
    </message>
    <message>
        <source>%1 leaves the roots; its child forms a heap of its own.</source>
        <translation>%1 покидает корни; его ребёнок образует отдельную кучу.</translation>
    </message>
    <message>
        <source>%1 and %2 are compared: %2 is smaller.</source>
        <translation>%1 и %2 сравниваются: меньше %2.</translation>
    </message>
    <message>
        <source>%1 and %2 are compared: %1 is smaller.</source>
        <translation>%1 и %2 сравниваются: меньше %1.</translation>
    </message>
    <message>
        <source>%1 and %2 are compared: the keys are equal, and the tie rule favours the second.</source>
        <translation>%1 и %2 сравниваются: ключи равны, и по правилу для равных ключей выигрывает второй.</translation>
    </message>
    <message>
        <source>%1 and %2 are compared: the keys are equal, and the tie rule favours the first.</source>
        <translation>%1 и %2 сравниваются: ключи равны, и по правилу для равных ключей выигрывает первый.</translation>
    </message>
    <message>
        <source>%2 becomes a child of %1.</source>
        <translation>%2 становится ребёнком %1.</translation>
    </message>
    <message>
        <source>%1 becomes a root.</source>
        <translation>%1 становится корнем.</translation>
    </message>
    <message>
        <source>%1 leaves the heap.</source>
        <translation>%1 покидает кучу.</translation>
    </message>
    <message>
        <source>No root remains: min points to nothing.</source>
        <translation>Корней не осталось: min ни на что не указывает.</translation>
    </message>
    <message>
        <source>Now min points to %1.</source>
        <translation>Теперь min указывает на %1.</translation>
    </message>
    <message>
        <source>%1 is cut from its parent %2 and becomes a root.</source>
        <translation>%1 отрезается от родителя %2 и становится корнем.</translation>
    </message>
    <message>
        <source>%1 was marked: it is cut from its parent %2 in turn (a cascading cut).</source>
        <translation>%1 был помечен: теперь и он отрезается от родителя %2 (каскадное вырезание).</translation>
    </message>
    <message>
        <source>%1 has lost a child: it is marked.</source>
        <translation>%1 потерял ребёнка: он помечается.</translation>
    </message>
    <message>
        <source>%1 is no longer marked.</source>
        <translation>%1 больше не помечен.</translation>
    </message>
    <message>
        <source>The children of %1 become trees of their own.</source>
        <translation>Дети %1 становятся отдельными деревьями.</translation>
    </message>
    <message>
        <source>Pass 1: the trees are melded in pairs, left to right.</source>
        <translation>Проход 1: деревья сливаются попарно слева направо.</translation>
    </message>
    <message>
        <source>Pass 2: the trees are melded into one, right to left.</source>
        <translation>Проход 2: деревья сливаются в одно справа налево.</translation>
    </message>
    <message>
        <source>%1 and %2 are melded: %2 is the root.</source>
        <translation>%1 и %2 сливаются: корень — %2.</translation>
    </message>
    <message>
        <source>%1 and %2 are melded: %1 is the root.</source>
        <translation>%1 и %2 сливаются: корень — %1.</translation>
    </message>
    <message>
        <source>The children of %1 change places.</source>
        <translation>Дети %1 меняются местами.</translation>
    </message>
    <message>
        <source>The rank of %1 is now %2 (it was %3).</source>
        <translation>Ранг %1 теперь %2 (был %3).</translation>
    </message>
    <message>
        <source>The key %1 is lowered to %2.</source>
        <translation>Ключ %1 уменьшается до %2.</translation>
    </message>
    <message>
        <source>cut from its parent</source>
        <translation>отрезан от родителя</translation>
    </message>
    <message>
        <source>Decrease the selected key %1 by %2</source>
        <translation>уменьшить выбранный ключ %1 на %2</translation>
    </message>
    <message>
        <source>Delete the selected key %1</source>
        <translation>удалить выбранный ключ %1</translation>
    </message>
    <message>
        <source>Build the heap bottom-up from a list</source>
        <translation>построить кучу снизу вверх из списка</translation>
    </message>
    <message>
        <source>Sort the heap</source>
        <translation>отсортировать кучу</translation>
    </message>
    <message>
        <source>Meld with a new heap of %1 keys</source>
        <translation>слить с новой кучей ключей (%1)</translation>
    </message>
    <message>
        <source>%1 is the key to delete.</source>
        <translation>%1 — удаляемый ключ.</translation>
    </message>
    <message>
        <source>The second heap&apos;s only root %1 joins the end of the root list.</source>
        <translation>Единственный корень второй кучи %1 встаёт в конец списка корней.</translation>
    </message>
    <message>
        <source>The second heap&apos;s %2 roots, %1 first, join the end of the root list; its minimum is %3.</source>
        <translation>Корни второй кучи (%2), начиная с %1, встают в конец списка корней; её минимум — %3.</translation>
    </message>
    <message>
        <source>the result of the operation</source>
        <translation>результат операции</translation>
    </message>
    <message>
        <source>ring: the minimum pointer</source>
        <translation>кольцо: указатель минимума</translation>
    </message>
    <message>
        <source>marked: it has lost a child</source>
        <translation>помечен: уже потерял ребёнка</translation>
    </message>
    <message>
        <source>ring: the selected element</source>
        <translation>кольцо: выбранный элемент</translation>
    </message>
    <message>
        <source>solid: right path of the tree holding the place</source>
        <translation>сплошная: правый путь дерева, занимающего место</translation>
    </message>
    <message>
        <source>dashed: right path of the tree set aside</source>
        <translation>штрихи: правый путь отложенного дерева</translation>
    </message>
    <message>
        <source>dotted: the merge path</source>
        <translation>точки: путь слияния</translation>
    </message>
    <message>
        <source>rows: the two queues, root taken, carry, result</source>
        <translation>ряды: две очереди, взятый корень, перенос, результат</translation>
    </message>
    <message>
        <source>slot A[d]: the root of degree d, lined to it</source>
        <translation>ячейка A[d]: корень степени d, с линией к нему</translation>
    </message>
    <message>
        <source>bracket: a pair of pass 1</source>
        <translation>скобка: пара первого прохода</translation>
    </message>
    <message>
        <source>(k): the k-th meld of pass 2</source>
        <translation>(k): k-е слияние второго прохода</translation>
    </message>
    <message>
        <source>box by the hole: the moving key</source>
        <translation>рамка у дырки: перемещаемый ключ</translation>
    </message>
</context>
<context>
    <name>Pseudocode</name>
    <message>
        <source>    take the front root of smaller degree from the two queues (the heap&apos;s on equal degrees)</source>
        <translation>    взять из двух очередей передний корень меньшей степени (при равных — из кучи)</translation>
    </message>
    <message>
        <source>    if there is no carry: the root becomes the carry</source>
        <translation>    если переноса нет: корень становится переносом</translation>
    </message>
    <message>
        <source>    else if the root has the carry&apos;s degree: link them, the smaller key is the parent (the carry on equal keys); the tree becomes the carry</source>
        <translation>    иначе если степень корня равна степени переноса: связать их, родитель — меньший ключ (при равных — перенос); дерево становится переносом</translation>
    </message>
    <message>
        <source>    else if the carry&apos;s degree is smaller: the carry joins the result; the root becomes the carry</source>
        <translation>    иначе если степень переноса меньше: перенос переходит в результат; корень становится переносом</translation>
    </message>
    <message>
        <source>    else: the root joins the result</source>
        <translation>    иначе: корень переходит в результат</translation>
    </message>
    <message>
        <source>when both queues are used up: the carry joins the result, and the result becomes the heap</source>
        <translation>когда обе очереди исчерпаны: перенос переходит в результат, и результат становится кучей</translation>
    </message>
    <message>
        <source>if the array is full: double its capacity</source>
        <translation>если массив полон: удвоить его ёмкость</translation>
    </message>
    <message>
        <source>count ← count + 1; hole ← count</source>
        <translation>count ← count + 1; hole ← count</translation>
    </message>
    <message>
        <source>a[0] ← key (a sentinel: the climb stops at the root)</source>
        <translation>a[0] ← key (ограничитель: подъём остановится у корня)</translation>
    </message>
    <message>
        <source>while key &lt; a[hole / 2]:</source>
        <translation>пока key &lt; a[hole / 2]:</translation>
    </message>
    <message>
        <source>    a[hole] ← a[hole / 2]; hole ← hole / 2</source>
        <translation>    a[hole] ← a[hole / 2]; hole ← hole / 2</translation>
    </message>
    <message>
        <source>a[hole] ← key</source>
        <translation>a[hole] ← key</translation>
    </message>
    <message>
        <source>while hole &gt; 1 and key &lt; a[parent(hole)]:</source>
        <translation>пока hole &gt; 1 и key &lt; a[parent(hole)]:</translation>
    </message>
    <message>
        <source>    a[hole] ← a[parent(hole)]; hole ← parent(hole)</source>
        <translation>    a[hole] ← a[parent(hole)]; hole ← parent(hole)</translation>
    </message>
    <message>
        <source>if count = 0: the heap is empty</source>
        <translation>если count = 0: куча пуста</translation>
    </message>
    <message>
        <source>result ← a[1]; last ← a[count]; count ← count − 1; hole ← 1</source>
        <translation>result ← a[1]; last ← a[count]; count ← count − 1; hole ← 1</translation>
    </message>
    <message>
        <source>while hole has a child:</source>
        <translation>пока у позиции hole есть ребёнок:</translation>
    </message>
    <message>
        <source>    child ← the smaller child of hole (the left one unless the right one is smaller)</source>
        <translation>    child ← меньший ребёнок позиции hole (левый, если правый не меньше)</translation>
    </message>
    <message>
        <source>    child ← the first child of hole holding the least key, in ring order</source>
        <translation>    child ← первый по кольцу ребёнок позиции hole с наименьшим ключом</translation>
    </message>
    <message>
        <source>    if not a[child] &lt; last: leave the loop</source>
        <translation>    если не a[child] &lt; last: выйти из цикла</translation>
    </message>
    <message>
        <source>    a[hole] ← a[child]; hole ← child</source>
        <translation>    a[hole] ← a[child]; hole ← child</translation>
    </message>
    <message>
        <source>a[hole] ← last</source>
        <translation>a[hole] ← last</translation>
    </message>
    <message>
        <source>if pos is not 1 … count, or a[pos] + δ does not fit in 32 bits: refuse</source>
        <translation>если pos не из 1 … count или a[pos] + δ не помещается в 32 бита: отказ</translation>
    </message>
    <message>
        <source>key ← a[pos] + δ; hole ← pos</source>
        <translation>key ← a[pos] + δ; hole ← pos</translation>
    </message>
    <message>
        <source>    if not a[child] &lt; key: leave the loop</source>
        <translation>    если не a[child] &lt; key: выйти из цикла</translation>
    </message>
    <message>
        <source>if pos is not 1 … count, or a[pos] ≤ δ: refuse</source>
        <translation>если pos не из 1 … count или a[pos] ≤ δ: отказ</translation>
    </message>
    <message>
        <source>key ← a[pos] − δ; hole ← pos</source>
        <translation>key ← a[pos] − δ; hole ← pos</translation>
    </message>
    <message>
        <source>the least key is a[1]</source>
        <translation>наименьший ключ — a[1]</translation>
    </message>
    <message>
        <source>a[1 … count] ← the keys in the order given (the array doubled until they fit)</source>
        <translation>a[1 … count] ← ключи в данном порядке (массив удваивается, пока они не поместятся)</translation>
    </message>
    <message>
        <source>for pos ← parent(count) down to 1: key ← a[pos]; hole ← pos</source>
        <translation>для pos ← parent(count) вниз до 1: key ← a[pos]; hole ← pos</translation>
    </message>
    <message>
        <source>    while hole has a child:</source>
        <translation>    пока у позиции hole есть ребёнок:</translation>
    </message>
    <message>
        <source>        child ← the first child of hole holding the least key, in ring order</source>
        <translation>        child ← первый по кольцу ребёнок позиции hole с наименьшим ключом</translation>
    </message>
    <message>
        <source>        if not a[child] &lt; key: leave the loop</source>
        <translation>        если не a[child] &lt; key: выйти из цикла</translation>
    </message>
    <message>
        <source>        a[hole] ← a[child]; hole ← child</source>
        <translation>        a[hole] ← a[child]; hole ← child</translation>
    </message>
    <message>
        <source>    a[hole] ← key</source>
        <translation>    a[hole] ← key</translation>
    </message>
    <message>
        <source>N ← count; if N = 0: the heap is empty</source>
        <translation>N ← count; если N = 0: куча пуста</translation>
    </message>
    <message>
        <source>for last ← N down to 2: swap a[1] and a[last]; count ← last − 1; key ← a[1]; hole ← 1</source>
        <translation>для last ← N вниз до 2: обменять a[1] и a[last]; count ← last − 1; key ← a[1]; hole ← 1</translation>
    </message>
    <message>
        <source>reverse a[1 … N]; count ← N (ascending order, itself a heap)</source>
        <translation>обратить a[1 … N]; count ← N (порядок по возрастанию — сам по себе куча)</translation>
    </message>
    <message>
        <source>make a heap of one tree holding the key</source>
        <translation>создать кучу из одного дерева с ключом</translation>
    </message>
    <message>
        <source>make a second heap of the keys, inserting them one by one</source>
        <translation>построить вторую кучу из ключей, вставляя их по одному</translation>
    </message>
    <message>
        <source>if the heap has no roots: the second heap becomes the heap; stop</source>
        <translation>если у кучи нет корней: вторая куча становится кучей; стоп</translation>
    </message>
    <message>
        <source>if the heap has no roots: the new heap becomes the heap; stop</source>
        <translation>если в куче нет корней: новая куча и становится кучей; конец</translation>
    </message>
    <message>
        <source>unite the two heaps:</source>
        <translation>объединить две кучи:</translation>
    </message>
    <message>
        <source>if the heap has no roots: it is empty</source>
        <translation>если в куче нет корней: она пуста</translation>
    </message>
    <message>
        <source>m ← the first root in walk order holding the least key</source>
        <translation>m ← первый в порядке обхода корень с наименьшим ключом</translation>
    </message>
    <message>
        <source>take m out of the roots; its children form a heap of their own</source>
        <translation>убрать m из корней; его дети образуют отдельную кучу</translation>
    </message>
    <message>
        <source>least ← the first root in walk order; for each other root: if its key &lt; least&apos;s key: least ← it</source>
        <translation>least ← первый корень в порядке обхода; для каждого следующего корня: если его ключ &lt; ключа least: least ← он</translation>
    </message>
    <message>
        <source>the least key is least&apos;s key</source>
        <translation>наименьший ключ — ключ least</translation>
    </message>
    <message>
        <source>put a new root N at position 1</source>
        <translation>поставить новый корень N на позицию 1</translation>
    </message>
    <message>
        <source>look up degree 0 in the table (it still describes the roots before N came in)</source>
        <translation>посмотреть степень 0 в таблице (она ещё описывает корни без N)</translation>
    </message>
    <message>
        <source>if it names a root: link N with it (the root already there is the parent on equal keys); the tree becomes the carry c</source>
        <translation>если там есть корень: связать N с ним (при равных ключах родитель — прежний корень); дерево становится переносом c</translation>
    </message>
    <message>
        <source>if more than one root is left: rebuild the table, leaving out c</source>
        <translation>если корней больше одного: перестроить таблицу без c</translation>
    </message>
    <message>
        <source>while the table names a root of c&apos;s degree:</source>
        <translation>пока таблица указывает на корень той же степени, что у c:</translation>
    </message>
    <message>
        <source>    link c with it (the root already there is the parent on equal keys)</source>
        <translation>    связать c с ним (при равных ключах родитель — прежний корень)</translation>
    </message>
    <message>
        <source>    rebuild the table, leaving out c</source>
        <translation>    перестроить таблицу без c</translation>
    </message>
    <message>
        <source>rebuild the table</source>
        <translation>перестроить таблицу</translation>
    </message>
    <message>
        <source>if there are no roots: the heap is empty</source>
        <translation>если корней нет: куча пуста</translation>
    </message>
    <message>
        <source>m ← the first root in position order from position 0 holding the least key</source>
        <translation>m ← первый в порядке позиций от 0 корень с наименьшим ключом</translation>
    </message>
    <message>
        <source>move every child of m to the roots, each to position 1</source>
        <translation>перенести всех детей m в корни, каждого на позицию 1</translation>
    </message>
    <message>
        <source>drop m from the roots</source>
        <translation>убрать m из корней</translation>
    </message>
    <message>
        <source>rebuild the table; when no roots are left, clear it</source>
        <translation>перестроить таблицу; если корней не осталось, очистить её</translation>
    </message>
    <message>
        <source>least ← the root at position 0; for each later position: if its key &lt; least&apos;s key: least ← it</source>
        <translation>least ← корень на позиции 0; для каждого корня на следующих позициях: если его ключ &lt; ключа least: least ← он</translation>
    </message>
    <message>
        <source>if the heap has no root: it is empty</source>
        <translation>если у кучи нет корня: она пуста</translation>
    </message>
    <message>
        <source>the least key is min&apos;s key</source>
        <translation>наименьший ключ — ключ min</translation>
    </message>
    <message>
        <source>the least key is the root&apos;s key</source>
        <translation>наименьший ключ — ключ корня</translation>
    </message>
    <message>
        <source>x ← a new node holding the key, at the right end of the root list</source>
        <translation>x ← новая вершина с ключом, в правом конце списка корней</translation>
    </message>
    <message>
        <source>if there is no minimum or x&apos;s key &lt; min&apos;s key: min ← x</source>
        <translation>если минимума нет или ключ x &lt; ключа min: min ← x</translation>
    </message>
    <message>
        <source>make a second heap of the keys, inserting them one by one; m ← its minimum</source>
        <translation>построить вторую кучу из ключей, вставляя их по одному; m ← её минимум</translation>
    </message>
    <message>
        <source>its root list joins the right end of the root list</source>
        <translation>её список корней встаёт в правый конец списка корней</translation>
    </message>
    <message>
        <source>if there is no minimum or m&apos;s key &lt; min&apos;s key: min ← m</source>
        <translation>если минимума нет или ключ m &lt; ключа min: min ← m</translation>
    </message>
    <message>
        <source>z ← min; if there is none: the heap is empty</source>
        <translation>z ← min; если его нет: куча пуста</translation>
    </message>
    <message>
        <source>move z&apos;s children into the root list in z&apos;s place, unmarked</source>
        <translation>перенести детей z в список корней на место z, сняв пометки</translation>
    </message>
    <message>
        <source>take z out of the root list</source>
        <translation>убрать z из списка корней</translation>
    </message>
    <message>
        <source>for each root x from left to right (consolidate):</source>
        <translation>для каждого корня x слева направо (уплотнение):</translation>
    </message>
    <message>
        <source>    while another root y of x&apos;s degree has been met:</source>
        <translation>    пока встречен другой корень y той же степени, что у x:</translation>
    </message>
    <message>
        <source>        link the one with the greater key under the other (on equal keys y stays on top)</source>
        <translation>        подвесить корень с большим ключом под другой (при равных ключах сверху остаётся y)</translation>
    </message>
    <message>
        <source>    note x&apos;s tree for its degree</source>
        <translation>    запомнить дерево x для его степени</translation>
    </message>
    <message>
        <source>min ← the leftmost least root</source>
        <translation>min ← самый левый наименьший корень</translation>
    </message>
    <message>
        <source>return z&apos;s key</source>
        <translation>вернуть ключ z</translation>
    </message>
    <message>
        <source>x&apos;s key ← x&apos;s key − δ (refused when x&apos;s key ≤ δ)</source>
        <translation>ключ x ← ключ x − δ (отказ, если ключ x ≤ δ)</translation>
    </message>
    <message>
        <source>y ← x&apos;s parent; if x is not a root and x&apos;s key &lt; y&apos;s key:</source>
        <translation>y ← родитель x; если x не корень и ключ x &lt; ключа y:</translation>
    </message>
    <message>
        <source>    cut x to the right end of the root list, unmarked</source>
        <translation>    вырезать x и поставить в правый конец списка корней, сняв пометку</translation>
    </message>
    <message>
        <source>    while y is not a root (cascading cut):</source>
        <translation>    пока y не корень (каскадное вырезание):</translation>
    </message>
    <message>
        <source>        if y is unmarked: mark y and stop</source>
        <translation>        если y не помечен: пометить y и остановиться</translation>
    </message>
    <message>
        <source>        cut y to the right end of the root list, unmarked; y ← its parent</source>
        <translation>        вырезать y и поставить в правый конец списка корней, сняв пометку; y ← его родитель</translation>
    </message>
    <message>
        <source>if x is a root and x&apos;s key &lt; min&apos;s key: min ← x</source>
        <translation>если x корень и ключ x &lt; ключа min: min ← x</translation>
    </message>
    <message>
        <source>x ← the selected node</source>
        <translation>x ← выбранная вершина</translation>
    </message>
    <message>
        <source>if x is not a root: cut x and cascade, as a decrease does</source>
        <translation>если x не корень: вырезать x с каскадом, как при уменьшении</translation>
    </message>
    <message>
        <source>min ← x, as if its key were below every other</source>
        <translation>min ← x, как будто его ключ меньше всех остальных</translation>
    </message>
    <message>
        <source>delete the minimum as “Delete min key” does, from its line 2</source>
        <translation>удалить минимум так же, как «Удалить мин. ключ», начиная с её строки 2</translation>
    </message>
    <message>
        <source>x ← a new node holding the key, a tree right of the root</source>
        <translation>x ← новая вершина с ключом, дерево справа от корня</translation>
    </message>
    <message>
        <source>if there was a root r: meld r and x: the root with the greater key becomes the leftmost child of the other (on equal keys r stays on top)</source>
        <translation>если был корень r: слить r и x: корень с большим ключом становится самым левым ребёнком другого (при равных ключах сверху остаётся r)</translation>
    </message>
    <message>
        <source>y ← a second tree of the keys, inserted one by one, right of the root</source>
        <translation>y ← второе дерево из ключей, вставленных по одному, справа от корня</translation>
    </message>
    <message>
        <source>if there was a root r: meld r and y: the root with the greater key becomes the leftmost child of the other (on equal keys r stays on top)</source>
        <translation>если был корень r: слить r и y: корень с большим ключом становится самым левым ребёнком другого (при равных ключах сверху остаётся r)</translation>
    </message>
    <message>
        <source>r ← the root; if there is none: the heap is empty</source>
        <translation>r ← корень; если его нет: куча пуста</translation>
    </message>
    <message>
        <source>r&apos;s children stand as trees in its place</source>
        <translation>дети r встают деревьями на его место</translation>
    </message>
    <message>
        <source>take r out</source>
        <translation>убрать r</translation>
    </message>
    <message>
        <source>pass 1, left to right: meld the first and second tree, the third and fourth, …</source>
        <translation>проход 1, слева направо: слить первое и второе дерево, третье и четвёртое, …</translation>
    </message>
    <message>
        <source>pass 2, right to left: meld each tree with the result right of it</source>
        <translation>проход 2, справа налево: слить каждое дерево с результатом справа от него</translation>
    </message>
    <message>
        <source>return r&apos;s key</source>
        <translation>вернуть ключ r</translation>
    </message>
    <message>
        <source>if x is not the root:</source>
        <translation>если x не корень:</translation>
    </message>
    <message>
        <source>    cut x with its subtree, a tree right of the root</source>
        <translation>    вырезать x с его поддеревом, дерево справа от корня</translation>
    </message>
    <message>
        <source>    meld x with the root</source>
        <translation>    слить x с корнем</translation>
    </message>
    <message>
        <source>if x is the root: delete it as “Delete min key” does</source>
        <translation>если x — корень: удалить его, как «Удалить мин. ключ»</translation>
    </message>
    <message>
        <source>cut x with its subtree, a tree right of the root</source>
        <translation>вырезать x с его поддеревом, дерево справа от корня</translation>
    </message>
    <message>
        <source>x&apos;s children stand as trees in its place; take x out</source>
        <translation>дети x встают деревьями на его место; убрать x</translation>
    </message>
    <message>
        <source>the two passes over those trees, as in “Delete min key”</source>
        <translation>два прохода по этим деревьям, как в «Удалить мин. ключ»</translation>
    </message>
    <message>
        <source>meld the result with the root</source>
        <translation>слить результат с корнем</translation>
    </message>
    <message>
        <source>x ← a one-node tree holding the key, beside the tree</source>
        <translation>x ← дерево из одной вершины с ключом, рядом с деревом</translation>
    </message>
    <message>
        <source>y ← a second tree of the keys, inserted one by one, beside the tree</source>
        <translation>y ← второе дерево из ключей, вставленных по одному, рядом с деревом</translation>
    </message>
    <message>
        <source>x ← a one-node tree holding the key (rank 1), beside the tree</source>
        <translation>x ← дерево из одной вершины с ключом (ранг 1), рядом с деревом</translation>
    </message>
    <message>
        <source>meld the two trees:</source>
        <translation>слить два дерева:</translation>
    </message>
    <message>
        <source>if the heap is empty: there is nothing to take</source>
        <translation>если куча пуста: брать нечего</translation>
    </message>
    <message>
        <source>the root&apos;s two subtrees become trees of their own</source>
        <translation>два поддерева корня становятся отдельными деревьями</translation>
    </message>
    <message>
        <source>take the root out</source>
        <translation>убрать корень</translation>
    </message>
    <message>
        <source>meld the two subtrees:</source>
        <translation>слить два поддерева:</translation>
    </message>
    <message>
        <source>    compare the two roots at the place on the merge path</source>
        <translation>    сравнить два корня у текущего места на пути слияния</translation>
    </message>
    <message>
        <source>    the smaller takes the place; the other is set aside</source>
        <translation>    меньший занимает место; другой откладывается</translation>
    </message>
    <message>
        <source>    swap its children; go on at its left child, formerly its right</source>
        <translation>    поменять местами его детей; продолжить с места его левого ребёнка, бывшего правым</translation>
    </message>
    <message>
        <source>    when the place is empty: the tree set aside takes it</source>
        <translation>    когда место пусто: его занимает отложенное дерево</translation>
    </message>
    <message>
        <source>    go on at its right child; when the place is empty: the tree set aside takes it</source>
        <translation>    продолжить с места его правого ребёнка; когда место пусто: его занимает отложенное дерево</translation>
    </message>
    <message>
        <source>    back up the merge path: where rank(left) &lt; rank(right), swap the children</source>
        <translation>    обратно вверх по пути слияния: где rank(left) &lt; rank(right), поменять детей местами</translation>
    </message>
    <message>
        <source>    rank ← rank(right) + 1</source>
        <translation>    rank ← rank(right) + 1</translation>
    </message>
</context>
<context>
    <name>heapdemo::StepsWindow</name>
    <message>
        <source>Step through</source>
        <translation>Пошаговый просмотр</translation>
    </message>
    <message>
        <source>Show positions</source>
        <translation>Показывать позиции</translation>
    </message>
    <message>
        <source>Textbook layout</source>
        <translation>Как в учебнике</translation>
    </message>
    <message>
        <source>Pseudocode</source>
        <translation>Псевдокод</translation>
    </message>
    <message>
        <source>First step (Home)</source>
        <translation>Первый шаг (Home)</translation>
    </message>
    <message>
        <source>Step back (←)</source>
        <translation>Шаг назад (←)</translation>
    </message>
    <message>
        <source>Play or pause (Space)</source>
        <translation>Пуск или пауза (пробел)</translation>
    </message>
    <message>
        <source>Step forward (→)</source>
        <translation>Шаг вперёд (→)</translation>
    </message>
    <message>
        <source>Last step (End)</source>
        <translation>Последний шаг (End)</translation>
    </message>
    <message>
        <source>Steps a second while playing</source>
        <translation>Шагов в секунду при воспроизведении</translation>
    </message>
    <message>
        <source>Go to a step: drag, or the arrow keys</source>
        <translation>Перейти к шагу: перетащите или нажмите стрелки</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>The operations of this tab, oldest first</source>
        <translation>Операции этой вкладки, от первой к последней</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Операция:</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>&amp;Large text</source>
        <translation>&amp;Крупный текст</translation>
    </message>
    <message>
        <source>The words in a font to read from the back of a lecture hall</source>
        <translation>Текст шрифтом, который видно с последнего ряда аудитории</translation>
    </message>
    <message>
        <source>Not enough memory to make this operation again.</source>
        <translation>Недостаточно памяти, чтобы повторить эту операцию.</translation>
    </message>
    <message>
        <source>&amp;Predict</source>
        <translation>&amp;Предсказывать</translation>
    </message>
    <message>
        <source>Before each decision, ask what the algorithm does next</source>
        <translation>Перед каждым решением спрашивать, что алгоритм сделает дальше</translation>
    </message>
    <message>
        <source>Click the element, or type its key and press Enter (K#N: the N-th element with key K)</source>
        <translation>Щёлкните элемент или наберите его ключ и нажмите Enter (K#N — N-й элемент с ключом K)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Answer yes (Y)</source>
        <translation>Ответить «да» (Y)</translation>
    </message>
    <message>
        <source>Answer no (N)</source>
        <translation>Ответить «нет» (N)</translation>
    </message>
    <message>
        <source>Answer yes</source>
        <translation>Ответить «да»</translation>
    </message>
    <message>
        <source>Answer no</source>
        <translation>Ответить «нет»</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Верно.</translation>
    </message>
    <message>
        <source>Right: the keys are equal, and the program takes %1 by its rule: %2</source>
        <translation>Верно: ключи равны, и программа берёт %1 по своему правилу: %2</translation>
    </message>
    <message>
        <source>Wrong: the answer is %1.</source>
        <translation>Неверно: ответ — %1.</translation>
    </message>
    <message>
        <source>%1 names no element: type a key, or K#N for the N-th element with key K</source>
        <translation>%1 не называет элемент: наберите ключ или K#N — N-й элемент с ключом K</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 из %2 верно</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Ответ: %1</translation>
    </message>
    <message>
        <source>This operation is too large to ask about; its steps go on without questions.</source>
        <translation>Эта операция слишком велика для вопросов: её шаги идут без них.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Save &amp;handout…</source>
        <translation>Сохранить &amp;раздаточный материал…</translation>
    </message>
    <message>
        <source>Write the frames as a PDF handout or as SVG pictures</source>
        <translation>Записать кадры раздаточным материалом PDF или картинками SVG</translation>
    </message>
    <message>
        <source>PDF handout (*.pdf)</source>
        <translation>Раздаточный материал PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG pictures, one a frame (*.svg)</source>
        <translation>Картинки SVG, по одной на кадр (*.svg)</translation>
    </message>
    <message>
        <source>Save handout</source>
        <translation>Сохранение раздаточного материала</translation>
    </message>
    <message>
        <source>&amp;Frames a page:</source>
        <translation>&amp;Кадров на странице:</translation>
    </message>
    <message>
        <source>The handout would have %1 pages (or files). Write it anyway?</source>
        <translation>В раздаточном материале было бы страниц (или файлов): %1. Всё же записать?</translation>
    </message>
    <message>
        <source>No operation on this tab yet.</source>
        <translation>На этой вкладке ещё не было операций.</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Degree table</source>
        <translation>Таблица степеней</translation>
    </message>
    <message>
        <source>a[0] is not one of the heap&apos;s cells: an insertion writes its key there as a sentinel, so that the climb stops at the root without a separate test.</source>
        <translation>a[0] — не ячейка кучи: добавление записывает туда свой ключ как ограничитель, чтобы подъём остановился у корня без отдельной проверки.</translation>
    </message>
    <message>
        <source>a[0] holds %1, the sentinel this insertion wrote there: the climb cannot pass the root.</source>
        <translation>В a[0] лежит %1 — ограничитель, записанный этим добавлением: подъём не пройдёт выше корня.</translation>
    </message>
    <message>
        <source>a[0] still holds %1 from before: this insertion writes its key there as a sentinel before it climbs.</source>
        <translation>В a[0] пока лежит %1 с прежних шагов: это добавление запишет туда свой ключ как ограничитель перед подъёмом.</translation>
    </message>
    <message>
        <source>a[0] holds %1 from before this operation: only an insertion writes a[0], as its sentinel, and this operation neither reads nor writes it.</source>
        <translation>В a[0] лежит %1 с прежних операций: a[0] пишет только добавление, как свой ограничитель, а эта операция его не читает и не пишет.</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Reduce &amp;motion</source>
        <translation>Меньше &amp;движения</translation>
    </message>
    <message>
        <source>Show each step at once, without gliding</source>
        <translation>Показывать каждый шаг сразу, без плавного перехода</translation>
    </message>
</context>
<context>
    <name>heapdemo::PreviewPane</name>
    <message>
        <source>Key %1, position %2, depth %3</source>
        <translation>Ключ %1, позиция %2, глубина %3</translation>
    </message>
    <message>
        <source>Key %1, depth %2, degree %3</source>
        <translation>Ключ %1, глубина %2, степень %3</translation>
    </message>
    <message>
        <source>, rank %1</source>
        <translation>, ранг %1</translation>
    </message>
    <message>
        <source>, marked</source>
        <translation>, помечен</translation>
    </message>
    <message>
        <source>, the minimum</source>
        <translation>, минимум</translation>
    </message>
</context>
<context>
    <name>heapdemo::LectureTools</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Add a list of keys…</source>
        <translation>Добавить список ключей…</translation>
    </message>
    <message>
        <source>Meld with a new heap of keys…</source>
        <translation>Слить с новой кучей ключей…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Fill with random keys…</source>
        <translation>Заполнить случайными ключами…</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Clear the heap</source>
        <translation>Очистить кучу</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Del</source>
        <translation>Ctrl+Shift+Del</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копировать рисунок</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Сохранить рисунок…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Open script…</source>
        <translation>Открыть сценарий…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save script…</source>
        <translation>Сохранить сценарий…</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Open the last demonstration</source>
        <translation>Открыть последнюю демонстрацию</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language changes when heapdemo is next started.</source>
        <translation>Язык сменится при следующем запуске heapdemo.</translation>
    </message>
    <message>
        <source>Add a list of keys</source>
        <translation>Добавить список ключей</translation>
    </message>
    <message>
        <source>Keys, separated by blanks or commas:</source>
        <translation>Ключи через пробел или запятую:</translation>
    </message>
    <message>
        <source>Meld with a new heap of keys</source>
        <translation>Слить с новой кучей ключей</translation>
    </message>
    <message>
        <source>Keys of the second heap, separated by blanks or commas:</source>
        <translation>Ключи второй кучи через пробел или запятую:</translation>
    </message>
    <message>
        <source>Adding random keys…</source>
        <translation>Добавление случайных ключей…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Remove every key of this heap? Undo brings them back.</source>
        <translation>Удалить все ключи этой кучи? Отмена действия вернёт их.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Рисунок PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Сохранить рисунок</translation>
    </message>
    <message>
        <source>No tab is selected.</source>
        <translation>Не выбрана ни одна вкладка.</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Сохранить сценарий</translation>
    </message>
    <message>
        <source>heapdemo scripts (%1)</source>
        <translation>Сценарии heapdemo (%1)</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Открыть сценарий</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 stopped at a bad line: %2. What the lines before it did stands.</source>
        <translation>Сценарий %1 остановлен на ошибочной строке: %2. Сделанное строками до неё сохранено.</translation>
    </message>
    <message>
        <source>Lines that would write files were skipped: %1.</source>
        <translation>Строки, которые записали бы файлы, пропущены: %1.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Рисунок сохранён в файл %1</translation>
    </message>
    <message>
        <source>Script saved to %1</source>
        <translation>Сценарий сохранён в файл %1</translation>
    </message>
    <message>
        <source>Script %1 opened</source>
        <translation>Сценарий %1 открыт</translation>
    </message>
    <message>
        <source>Script %1 opened up to a bad line</source>
        <translation>Сценарий %1 выполнен до ошибочной строки</translation>
    </message>
    <message>
        <source>No demonstration has been kept yet.</source>
        <translation>Сохранённой демонстрации пока нет.</translation>
    </message>
    <message>
        <source>Build from a list…</source>
        <translation>Построить из списка…</translation>
    </message>
    <message>
        <source>Sort the heap</source>
        <translation>Отсортировать кучу</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Not enough memory for this operation: the page may use at most %1 MiB</source>
        <translation>Не хватает памяти для этой операции: странице доступно не более %1 МиБ</translation>
    </message>
    <message>
        <source>from the link</source>
        <translation>из ссылки</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Link to this demonstration copied</source>
        <translation>Ссылка на эту демонстрацию скопирована</translation>
    </message>
    <message>
        <source>Link to this demonstration: %1</source>
        <translation>Ссылка на эту демонстрацию: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be read</source>
        <translation>Файл %1 не удалось прочитать</translation>
    </message>
    <message>
        <source>The link holds no script that can be read</source>
        <translation>В ссылке нет сценария, который можно прочитать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>The picture is too large for an image file; save it as SVG</source>
        <translation>Рисунок слишком велик для файла изображения; сохраните его как SVG</translation>
    </message>
</context>
<context>
    <name>heapdemo::FillDialog</name>
    <message>
        <source>Fill with random keys</source>
        <translation>Заполнить случайными ключами</translation>
    </message>
    <message>
        <source>&amp;Number of keys (1 to 10000000):</source>
        <translation>&amp;Число ключей (от 1 до 10000000):</translation>
    </message>
    <message>
        <source>&amp;Largest key (0 to 4294967295):</source>
        <translation>&amp;Наибольший ключ (от 0 до 4294967295):</translation>
    </message>
    <message>
        <source>&amp;Seed (the same seed gives the same keys):</source>
        <translation>&amp;Зерно (одно и то же зерно даёт те же ключи):</translation>
    </message>
    <message>
        <source>The largest key must be a whole number from 0 to 4294967295.</source>
        <translation>Наибольший ключ — целое число от 0 до 4294967295.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295.</source>
        <translation>Зерно — целое число от 0 до 4294967295.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>cannot write picture &quot;%1&quot;: %2</source>
        <translation>не удаётся записать рисунок &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot start the PDF drawing</source>
        <translation>не удаётся начать рисунок PDF</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, and PNG holds at most %3 a side; write it as SVG (a name ending in .svg), which has no such limit</source>
        <translation>рисунок размером %1 x %2 пикселей, а PNG вмещает не больше %3 по стороне; запишите его в SVG (имя с расширением .svg): там такого предела нет</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, too large to hold in memory here</source>
        <translation>рисунок размером %1 x %2 пикселей слишком велик, чтобы уместиться здесь в памяти</translation>
    </message>
    <message>
        <source>PNG encoding failed: %1</source>
        <translation>не удалось закодировать PNG: %1</translation>
    </message>
    <message>
        <source>cannot write the picture: %1</source>
        <translation>не удаётся записать рисунок: %1</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>непредвиденный сбой</translation>
    </message>
    <message>
        <source>The binary heap</source>
        <translation>Бинарная куча</translation>
    </message>
    <message>
        <source>The d-ary heap</source>
        <translation>d-арная куча</translation>
    </message>
    <message>
        <source>The binomial heap</source>
        <translation>Биномиальная куча</translation>
    </message>
    <message>
        <source>The Fibonacci heap</source>
        <translation>Куча Фибоначчи</translation>
    </message>
    <message>
        <source>The lazy Fibonacci heap</source>
        <translation>Ленивая куча Фибоначчи</translation>
    </message>
    <message>
        <source>The pairing heap</source>
        <translation>Парная куча</translation>
    </message>
    <message>
        <source>The skew heap</source>
        <translation>Косая куча</translation>
    </message>
    <message>
        <source>The leftist heap</source>
        <translation>Левосторонняя куча</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n key(s)</source>
        <translation>
            <numerusform>%1, %n ключ</numerusform>
            <numerusform>%1, %n ключа</numerusform>
            <numerusform>%1, %n ключей</numerusform>
        </translation>
    </message>
    <message>
        <source>Drawn by heapdemo</source>
        <translation>Нарисовано программой heapdemo</translation>
    </message>
</context>
<context>
    <name>ScriptFile</name>
    <message>
        <source>%1 is not a file that can be opened.</source>
        <translation>%1 — не файл, который можно открыть.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB; a script is never that long.</source>
        <translation>%1 больше %2 МБ; сценарии не бывают такими длинными.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>heapdemo::CompareDialog</name>
    <message>
        <source>Compare the kinds</source>
        <translation>Сравнение видов куч</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>Comparisons</source>
        <translation>Сравнения</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Перемещения</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Связывания</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Вырезания</translation>
    </message>
    <message>
        <source>Time, ms</source>
        <translation>Время, мс</translation>
    </message>
    <message>
        <source>Fault: answer %1 differs: %2 gave %3, %4 gave %5.</source>
        <translation>Ошибка: ответ %1 расходится: %2 дали %3, %4 дали %5.</translation>
    </message>
    <message>
        <source>Every kind gave the same answers.</source>
        <translation>Все виды куч дали одинаковые ответы.</translation>
    </message>
    <message numerus="yes">
        <source>This tab&apos;s history: %n operation(s) that every kind offers, each kind running them on a fresh heap.</source>
        <translation>
            <numerusform>История вкладки: %n операция, доступная всем видам куч; каждый вид выполняет её на новой куче.</numerusform>
            <numerusform>История вкладки: %n операции, доступные всем видам куч; каждый вид выполняет их на новой куче.</numerusform>
            <numerusform>История вкладки: %n операций, доступных всем видам куч; каждый вид выполняет их на новой куче.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n operation(s) on a single key left out: not every kind offers them.</source>
        <translation>
            <numerusform>%n операция над отдельным ключом пропущена: она есть не у всех видов куч.</numerusform>
            <numerusform>%n операции над отдельными ключами пропущены: они есть не у всех видов куч.</numerusform>
            <numerusform>%n операций над отдельными ключами пропущено: они есть не у всех видов куч.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FramePicture</name>
    <message>
        <source>cannot write handout &quot;%1&quot;: %2</source>
        <translation>не удаётся записать раздаточный материал &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot start the PDF drawing</source>
        <translation>не удаётся начать рисунок PDF</translation>
    </message>
</context>
<context>
    <name>StepsHandout</name>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Degree table</source>
        <translation>Таблица степеней</translation>
    </message>
</context>
<context>
    <name>PictureTarget</name>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>папки &quot;%1&quot; нет</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>&quot;%1&quot; — не папка</translation>
    </message>
</context>
<context>
    <name>heapdemo::LegendView</name>
    <message>
        <source>Legend</source>
        <translation>Обозначения</translation>
    </message>
</context>
<context>
    <name>heapdemo::ExerciseWindow</name>
    <message>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>&amp;Task:</source>
        <translation>&amp;Задание:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>The same kind, task, size and seed give the same exercise everywhere</source>
        <translation>Одни и те же вид, задание, размер и зерно везде дают одно и то же упражнение</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>З&amp;ерно:</translation>
    </message>
    <message>
        <source>Exercise heap</source>
        <translation>Куча упражнения</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Ответ:</translation>
    </message>
    <message>
        <source>a key, or K#N for the N-th equal key</source>
        <translation>ключ или K#N для N-го из равных ключей</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>Reduce &amp;motion</source>
        <translation>Меньше &amp;движения</translation>
    </message>
    <message>
        <source>Show each step at once, without gliding</source>
        <translation>Показывать каждый шаг сразу, без плавного перехода</translation>
    </message>
    <message>
        <source>Show s&amp;olution</source>
        <translation>Пок&amp;азать решение</translation>
    </message>
    <message>
        <source>Go through the task in the steps window</source>
        <translation>Пройти задание по шагам в окне шагов</translation>
    </message>
    <message>
        <source>&amp;Next exercise</source>
        <translation>&amp;Следующее упражнение</translation>
    </message>
    <message>
        <source>The same task on the next seed</source>
        <translation>То же задание со следующим зерном</translation>
    </message>
    <message>
        <source>Last tries (kept on this computer only)</source>
        <translation>Последние попытки (хранятся только на этом компьютере)</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add a key</source>
        <translation>Добавить ключ</translation>
    </message>
    <message>
        <source>Delete the minimum</source>
        <translation>Удалить минимум</translation>
    </message>
    <message>
        <source>Increase a key</source>
        <translation>Увеличить ключ</translation>
    </message>
    <message>
        <source>Decrease a key</source>
        <translation>Уменьшить ключ</translation>
    </message>
    <message>
        <source>Delete an element</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Build a list bottom-up</source>
        <translation>Построить кучу из списка снизу вверх</translation>
    </message>
    <message>
        <source>Sort the heap</source>
        <translation>Отсортировать кучу</translation>
    </message>
    <message>
        <source>Meld with a heap of keys</source>
        <translation>Слить с кучей из ключей</translation>
    </message>
    <message>
        <source>Nothing to do: %1 moves, links or cuts no element of this heap. The picture shows the heap as the task leaves it; take the next exercise.</source>
        <translation>Делать нечего: «%1» не перемещает, не связывает и не отрезает ни одного элемента этой кучи. На рисунке куча после задания; возьмите следующее упражнение.</translation>
    </message>
    <message>
        <source>Click, in order, the elements the algorithm moves, links or cuts, or type a key and press Enter.</source>
        <translation>Щёлкайте по порядку элементы, которые алгоритм перемещает, связывает или отрезает, или введите ключ и нажмите Enter.</translation>
    </message>
    <message>
        <source>“%1” is not an element: type its key, or K#N for the N-th element with key K.</source>
        <translation>«%1» — не элемент: введите его ключ или K#N для N-го элемента с ключом K.</translation>
    </message>
    <message>
        <source>There is no element %1 in the heap.</source>
        <translation>В куче нет элемента %1.</translation>
    </message>
    <message>
        <source>Right as well: %1 may move here, since its key equals the other&apos;s. Tie rule: %2 The program leaves it where it is.</source>
        <translation>Тоже верно: %1 может переместиться здесь, так как его ключ равен другому. Правило равных ключей: %2 Программа оставляет его на месте.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Верно: %1.</translation>
    </message>
    <message>
        <source>Right: %1 has the same key as %2, the program&apos;s choice. Tie rule: %3 The program carries out its own choice.</source>
        <translation>Верно: у %1 тот же ключ, что у %2, выбранного программой. Правило равных ключей: %3 Программа выполняет свой выбор.</translation>
    </message>
    <message>
        <source>%1 is not the one: %2. Try again.</source>
        <translation>%1 — не тот элемент: %2. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>%1 is not the one either. The right one is %2: %3.</source>
        <translation>%1 — тоже не тот. Верный элемент — %2: %3.</translation>
    </message>
    <message>
        <source>Score %1 of %2, time %3</source>
        <translation>Счёт %1 из %2, время %3</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Action %1 of %2</source>
        <translation>Действие %1 из %2</translation>
    </message>
    <message>
        <source>No tries of this task yet.</source>
        <translation>Попыток этого задания ещё не было.</translation>
    </message>
    <message>
        <source>seed %1: %2 of %3, %4, %5</source>
        <translation>зерно %1: %2 из %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>heapdemo::ExerciseScores</name>
    <message>
        <source>it is too large</source>
        <translation>он слишком велик</translation>
    </message>
    <message>
        <source>it holds no scores</source>
        <translation>в нём нет результатов</translation>
    </message>
    <message>
        <source>The scores file %1 could not be read (%2): it was kept as %3 and a new one started.</source>
        <translation>Не удалось прочитать файл результатов %1 (%2): он сохранён как %3, начат новый.</translation>
    </message>
    <message>
        <source>The scores file %1 could not be read (%2): a new one was started.</source>
        <translation>Не удалось прочитать файл результатов %1 (%2): начат новый.</translation>
    </message>
    <message>
        <source>The scores could not be written to %1: %2</source>
        <translation>Не удалось записать результаты в %1: %2</translation>
    </message>
</context>
<context>
    <name>ExerciseSheet</name>
    <message>
        <source>Exercises</source>
        <translation>Упражнения</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Ключ ответов</translation>
    </message>
    <message>
        <source>Your actions, in order (an element as K, or K#N for the N-th equal key):</source>
        <translation>Ваши действия по порядку (элемент — K или K#N для N-го равного ключа):</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Решение: %1</translation>
    </message>
    <message>
        <source>no action</source>
        <translation>нет действий</translation>
    </message>
    <message>
        <source>cannot start the PDF drawing</source>
        <translation>не удаётся начать рисование PDF</translation>
    </message>
    <message>
        <source>cannot write the sheet &quot;%1&quot;: %2</source>
        <translation>не удаётся записать лист &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot write the answer key &quot;%1&quot;: %2</source>
        <translation>не удаётся записать ключ ответов &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Exercise %1, seed %2</source>
        <translation>Упражнение %1, зерно %2</translation>
    </message>
    <message>
        <source>Heap: %1</source>
        <translation>Куча: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Задание: %1</translation>
    </message>
    <message>
        <source>add %1</source>
        <translation>добавить %1</translation>
    </message>
    <message>
        <source>delete the minimum</source>
        <translation>удалить минимум</translation>
    </message>
    <message>
        <source>increase the key at position %1 by %2</source>
        <translation>увеличить ключ в позиции %1 на %2</translation>
    </message>
    <message>
        <source>decrease %1 by %2</source>
        <translation>уменьшить %1 на %2</translation>
    </message>
    <message>
        <source>decrease the key at position %1 by %2</source>
        <translation>уменьшить ключ в позиции %1 на %2</translation>
    </message>
    <message>
        <source>delete %1</source>
        <translation>удалить %1</translation>
    </message>
    <message>
        <source>build %1 bottom-up</source>
        <translation>построить кучу из %1 снизу вверх</translation>
    </message>
    <message>
        <source>sort the heap</source>
        <translation>отсортировать кучу</translation>
    </message>
    <message>
        <source>meld with the heap of %1</source>
        <translation>слить с кучей из %1</translation>
    </message>
    <message>
        <source>the last element takes the root&apos;s place</source>
        <translation>последний элемент занимает место корня</translation>
    </message>
    <message>
        <source>the least child moves up into the hole</source>
        <translation>наименьший потомок поднимается на место дырки</translation>
    </message>
    <message>
        <source>the parent is greater and moves down into the hole</source>
        <translation>родитель больше и опускается на место дырки</translation>
    </message>
    <message>
        <source>this root leaves the heap</source>
        <translation>этот корень покидает кучу</translation>
    </message>
    <message>
        <source>of the two roots linked, the one with the greater key becomes the child</source>
        <translation>из двух связываемых корней потомком становится корень с большим ключом</translation>
    </message>
    <message>
        <source>this node is cut from its parent</source>
        <translation>этот узел отрезается от родителя</translation>
    </message>
    <message>
        <source>the parent is marked, so it is cut in turn</source>
        <translation>родитель помечен, поэтому тоже отрезается</translation>
    </message>
    <message>
        <source>the root with the smaller key stays on top; its right path is taken</source>
        <translation>корень с меньшим ключом остаётся сверху; слияние идёт по его правому пути</translation>
    </message>
    <message>
        <source>this node&apos;s children change places</source>
        <translation>потомки этого узла меняются местами</translation>
    </message>
    <message>
        <source>equal keys</source>
        <translation>равные ключи</translation>
    </message>
    <message>
        <source>the least key, at the root, changes places with the heap part&apos;s last</source>
        <translation>наименьший ключ, в корне, меняется местами с последним элементом части-кучи</translation>
    </message>
    <message>
        <source>the least of the old minimum and the joined heap&apos;s becomes the minimum</source>
        <translation>минимумом становится меньший из старого минимума и минимума присоединённой кучи</translation>
    </message>
    <message>
        <source>%1. %2: right</source>
        <translation>%1. %2: верно</translation>
    </message>
    <message>
        <source>%1. %2: right (equal keys: %3)</source>
        <translation>%1. %2: верно (равные ключи: %3)</translation>
    </message>
    <message>
        <source>%1. %2: wrong: expected %3 (%4)</source>
        <translation>%1. %2: неверно: ожидалось %3 (%4)</translation>
    </message>
    <message>
        <source>%1. %2: wrong: no action is left</source>
        <translation>%1. %2: неверно: действий больше нет</translation>
    </message>
    <message>
        <source>%1. missing: expected %2 (%3)</source>
        <translation>%1. пропущено: ожидалось %2 (%3)</translation>
    </message>
    <message>
        <source>score %1 of %2</source>
        <translation>итог: %1 из %2</translation>
    </message>
    <message>
        <source>Which root is the least?</source>
        <translation>Какой корень наименьший?</translation>
    </message>
    <message>
        <source>Which child of the hole is the least?</source>
        <translation>Какой потомок дырки наименьший?</translation>
    </message>
    <message>
        <source>Does the key rise past its parent?</source>
        <translation>Поднимается ли ключ выше родителя?</translation>
    </message>
    <message>
        <source>Which root becomes the child?</source>
        <translation>Какой корень станет потомком?</translation>
    </message>
    <message>
        <source>Which node is cut next?</source>
        <translation>Какой узел отрезается следующим?</translation>
    </message>
    <message>
        <source>Which root wins the meld?</source>
        <translation>Какой корень остаётся сверху при слиянии?</translation>
    </message>
    <message>
        <source>Does the cascade go on?</source>
        <translation>Продолжается ли каскад?</translation>
    </message>
    <message>
        <source>Does the held key sink below the least child?</source>
        <translation>Опускается ли удерживаемый ключ ниже наименьшего потомка?</translation>
    </message>
    <message>
        <source>Which key goes to the end of the heap part?</source>
        <translation>Какой ключ уходит в конец части-кучи?</translation>
    </message>
    <message>
        <source>Which root becomes the carry?</source>
        <translation>Какой корень становится переносом?</translation>
    </message>
    <message>
        <source>Which root is the minimum after the join?</source>
        <translation>Какой корень — минимум после соединения?</translation>
    </message>
    <message>
        <source>%1 does not offer %2; the kinds that do: %3</source>
        <translation>%1 не предлагает %2; это предлагают: %3</translation>
    </message>
    <message>
        <source>the heap&apos;s size must be from 1 to %1</source>
        <translation>размер кучи должен быть от 1 до %1</translation>
    </message>
    <message>
        <source>%1 is not in the heap</source>
        <translation>%1 нет в куче</translation>
    </message>
    <message>
        <source>position %1 is not in the heap</source>
        <translation>позиции %1 нет в куче</translation>
    </message>
    <message>
        <source>the key is not above %1</source>
        <translation>ключ не больше %1</translation>
    </message>
    <message>
        <source>the key increased by %1 goes beyond 4294967295</source>
        <translation>ключ, увеличенный на %1, выходит за 4294967295</translation>
    </message>
</context>
<context>
    <name>TieRule</name>
    <message>
        <source>moves up as long as its parent is strictly greater (sift-up). A key equal to its parent stays below it.</source>
        <translation>поднимается, пока родитель строго больше (просеивание вверх). Ключ, равный родительскому, остаётся под ним.</translation>
    </message>
    <message>
        <source>the root with the smaller key becomes the parent, and with equal keys the tree taken earlier does (on insertion, the one that was already in the heap).</source>
        <translation>родителем становится корень с меньшим ключом, а при равных ключах — дерево, взятое раньше (при вставке — то, что уже было в куче).</translation>
    </message>
    <message>
        <source>When moving down, a key is swapped only with a strictly smaller child. If several children hold the smallest key, the first child (the smallest position, rightmost in the picture) wins if it is among them; otherwise the child with the largest position (the leftmost of the equal ones) wins.</source>
        <translation>При спуске ключ меняется местами только со строго меньшим потомком. Если наименьший ключ у нескольких потомков, выбирается первый потомок (наименьшая позиция, самый правый на рисунке), если он среди них; иначе — потомок с наибольшей позицией (самый левый из равных).</translation>
    </message>
    <message>
        <source>In a link the root with the smaller key becomes the parent; with equal keys, the one that was already in the heap does.</source>
        <translation>При связывании родителем становится корень с меньшим ключом; при равных ключах — тот, что уже был в куче.</translation>
    </message>
    <message>
        <source>When two roots with equal keys are linked, the one met first (further left) becomes the parent.</source>
        <translation>Когда связываются два корня с равными ключами, родителем становится встреченный первым (левее).</translation>
    </message>
    <message>
        <source>With equal keys the root of the tree already in place stays on the merge path, and the other tree goes below it.</source>
        <translation>При равных ключах на пути слияния остаётся корень дерева, уже стоящего на месте, а другое дерево уходит под него.</translation>
    </message>
    <message>
        <source>With equal keys the left one of the two trees melded stays on top: the old root against a new node or a cut subtree, the first tree of a pair in the first pass, the tree left of the result in the second.</source>
        <translation>При равных ключах сверху остаётся левое из двух сливаемых деревьев: старый корень против нового узла или отрезанного поддерева, первое дерево пары в первом проходе, дерево слева от результата во втором.</translation>
    </message>
</context>
<context>
    <name>Work</name>
    <message>
        <source>queue of the heap</source>
        <translation>очередь кучи</translation>
    </message>
    <message>
        <source>queue of the other heap</source>
        <translation>очередь другой кучи</translation>
    </message>
    <message>
        <source>root taken</source>
        <translation>взятый корень</translation>
    </message>
    <message>
        <source>carry</source>
        <translation>перенос</translation>
    </message>
    <message>
        <source>result</source>
        <translation>результат</translation>
    </message>
    <message>
        <source>degree array A[0..%1]</source>
        <translation>массив степеней A[0..%1]</translation>
    </message>
    <message>
        <source>degree table</source>
        <translation>таблица степеней</translation>
    </message>
    <message>
        <source>pairs of pass 1</source>
        <translation>пары прохода 1</translation>
    </message>
    <message>
        <source>melds of pass 2, in order</source>
        <translation>слияния прохода 2 по порядку</translation>
    </message>
    <message>
        <source>right path of the first tree</source>
        <translation>правый путь первого дерева</translation>
    </message>
    <message>
        <source>right path of the second tree</source>
        <translation>правый путь второго дерева</translation>
    </message>
    <message>
        <source>merge path</source>
        <translation>путь слияния</translation>
    </message>
    <message>
        <source>hole</source>
        <translation>дыра</translation>
    </message>
    <message>
        <source>%1 (degree %2)</source>
        <translation>%1 (степень %2)</translation>
    </message>
    <message>
        <source>position %1, holding %2</source>
        <translation>позиция %1, удерживается %2</translation>
    </message>
    <message>
        <source>%1, the sentinel this add copied there: the climb stops at the root</source>
        <translation>%1, ограничитель, скопированный сюда этой вставкой: подъём остановится у корня</translation>
    </message>
    <message>
        <source>%1, not part of the heap: an earlier add&apos;s sentinel, never read here</source>
        <translation>%1, не часть кучи: ограничитель прежней вставки, здесь не читается</translation>
    </message>
</context>
<context>
    <name>heapdemo::ListDialog</name>
    <message>
        <source>Build from a list</source>
        <translation>Построить из списка</translation>
    </message>
    <message>
        <source>Keys, separated by blanks or commas:</source>
        <translation>Ключи через пробел или запятую:</translation>
    </message>
    <message>
        <source>&amp;Insert one by one</source>
        <translation>&amp;Добавить по одному</translation>
    </message>
    <message>
        <source>&amp;Build bottom-up</source>
        <translation>&amp;Построить снизу вверх</translation>
    </message>
    <message>
        <source>The keys replace the heap: placed in the order given, then each position with a child is sifted down, from the last to the root</source>
        <translation>Ключи заменяют кучу: они ставятся в данном порядке, затем каждая позиция с ребёнком просеивается вниз, от последней до корня</translation>
    </message>
</context>
<context>
    <name>CostsPlot</name>
    <message>
        <source>%1: no potential (Φ = 0), the actual cost against the worst-case bound</source>
        <translation>%1: потенциала нет (Φ = 0), фактическая стоимость против оценки худшего случая</translation>
    </message>
    <message>
        <source>worst-case bound</source>
        <translation>оценка худшего случая</translation>
    </message>
    <message>
        <source>%1: Φ = 0, as its delete-min scans every root and never links them: no potential makes it logarithmic</source>
        <translation>%1: Φ = 0, так как удаление минимума просматривает все корни и не связывает их: никакой потенциал не сделает его логарифмическим</translation>
    </message>
    <message>
        <source>%1: actual and amortized cost per operation, in units of work</source>
        <translation>%1: фактическая и амортизированная стоимость операций, в единицах работы</translation>
    </message>
    <message>
        <source>amortized bound</source>
        <translation>амортизированная оценка</translation>
    </message>
    <message>
        <source>actual cost</source>
        <translation>фактическая стоимость</translation>
    </message>
    <message>
        <source>amortized cost</source>
        <translation>амортизированная стоимость</translation>
    </message>
    <message>
        <source>potential Φ</source>
        <translation>потенциал Φ</translation>
    </message>
    <message>
        <source>running sums</source>
        <translation>нарастающие суммы</translation>
    </message>
    <message>
        <source>Σ actual</source>
        <translation>Σ фактической</translation>
    </message>
    <message>
        <source>Σ amortized</source>
        <translation>Σ амортизированной</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>операция</translation>
    </message>
    <message>
        <source>No history on this tab yet</source>
        <translation>На этой вкладке ещё нет истории</translation>
    </message>
</context>
<context>
    <name>heapdemo::CostsView</name>
    <message>
        <source>Operation %1: %2</source>
        <translation>Операция %1: %2</translation>
    </message>
    <message>
        <source>Size before: %1</source>
        <translation>Размер до: %1</translation>
    </message>
    <message>
        <source>Actual cost: %1 (comparisons %2, moves %3, links %4, cuts %5)</source>
        <translation>Фактическая стоимость: %1 (сравнений %2, перемещений %3, связываний %4, вырезаний %5)</translation>
    </message>
    <message>
        <source>Potential: %1 before, %2 after</source>
        <translation>Потенциал: %1 до, %2 после</translation>
    </message>
    <message>
        <source>Amortized cost: %1</source>
        <translation>Амортизированная стоимость: %1</translation>
    </message>
    <message>
        <source>Running sums: actual %1, amortized %2</source>
        <translation>Нарастающие суммы: фактическая %1, амортизированная %2</translation>
    </message>
    <message>
        <source>Bound: %1</source>
        <translation>Оценка: %1</translation>
    </message>
</context>
<context>
    <name>heapdemo::CostsWindow</name>
    <message>
        <source>Costs of the tab&apos;s history</source>
        <translation>Стоимость истории вкладки</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Крупнее</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Мельче</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>&amp;Вся история</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Сохранить рисунок…</translation>
    </message>
    <message>
        <source>&amp;Copy table as CSV</source>
        <translation>Копировать &amp;таблицу в CSV</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ctrl+wheel, + and − zoom, 0 shows all; a click opens the steps window on the operation</source>
        <translation>Ctrl+колесо, + и − меняют масштаб, 0 показывает всё; щелчок открывает окно шагов на операции</translation>
    </message>
    <message>
        <source>Save the costs picture</source>
        <translation>Сохранить рисунок стоимости</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg);;PDF document (*.pdf)</source>
        <translation>Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Документ PDF (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>The table of %n operation(s) copied as CSV</source>
        <translation>
            <numerusform>Таблица из %n операции скопирована в CSV</numerusform>
            <numerusform>Таблица из %n операций скопирована в CSV</numerusform>
            <numerusform>Таблица из %n операций скопирована в CSV</numerusform>
        </translation>
    </message>
    <message>
        <source>That operation is one key of a fill or a list, which the steps window shows only as a whole change: it shows the tab&apos;s latest operation</source>
        <translation>Эта операция — один ключ заполнения или списка, а окно шагов показывает их только целиком: в нём последняя операция вкладки</translation>
    </message>
</context>
</TS>
