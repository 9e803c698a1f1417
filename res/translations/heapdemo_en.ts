<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>heapdemo::CompareDialog</name>
    <message numerus="yes">
        <source>This tab&apos;s history: %n operation(s) that every kind offers, each kind running them on a fresh heap.</source>
        <translation>
            <numerusform>This tab&apos;s history: %n operation that every kind offers, each kind running it on a fresh heap.</numerusform>
            <numerusform>This tab&apos;s history: %n operations that every kind offers, each kind running them on a fresh heap.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n operation(s) on a single key left out: not every kind offers them.</source>
        <translation>
            <numerusform>%n operation on a single key left out: not every kind offers it.</numerusform>
            <numerusform>%n operations on a single key left out: not every kind offers them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message numerus="yes">
        <source>%1, %n key(s)</source>
        <translation>
            <numerusform>%1, %n key</numerusform>
            <numerusform>%1, %n keys</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>heapdemo::CostsWindow</name>
    <message numerus="yes">
        <source>The table of %n operation(s) copied as CSV</source>
        <translation>
            <numerusform>The table of %n operation copied as CSV</numerusform>
            <numerusform>The table of %n operations copied as CSV</numerusform>
        </translation>
    </message>
</context>
</TS>
