// expect: blank 1 comment 3 code 6
<?php
$html = <<<HTML
// part of the here-document
<p>Don't stop</p>
HTML;

/* a comment */
echo $html; // trailing
// last
