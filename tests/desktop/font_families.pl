#!/usr/bin/env perl
# The font families C++ sources name, for font_check.sh. Comments are dropped first, so that a font an old
# line of code names in one is not asked for, but only outside strings, so that a "//" in a URL or a "/*" in
# a file pattern does not hide the code after it. Prints "named<TAB>family" for each family handed to Qt in a
# form read below, and "literal<TAB>text" for every string the code holds, of which the check keeps those
# that name a family installed here, however they reach Qt.
# Usage: font_families.pl <C++ file>...
use strict;
use warnings;

# Each string of the code, by its number: a string in the code reads \x01<number>\x02 once comments are gone,
# so that no quote, bracket or comma inside a string can upset the reading of the code around it.
my @strings;
my $string = qr/\x01(\d+)\x02\w*/;    # with the suffix of a user-defined literal ("…"_s, "…"_L1, "…"sv)
my $code = '';
for my $file (@ARGV) {
  open my $in, '<', $file or die "$file: $!\n";
  local $/;
  $code .= without_comments(scalar <$in>) . "\n";
}

sub without_comments {
  my ($text) = @_;
  # The leftmost token wins, so a "//" inside a string stays in it. Character literals and numbers are
  # read only to step over their quotes ('"' and 1'000).
  $text =~ s{
    (?=[/"'uULR\d])
    (?: (?<comment> //[^\n]* | /\*.*?\*/ )
    | (?<!\w)(?:u8|[uUL])?R"(?<delimiter>[^()\\\s]{0,16})\((?<raw>.*?)\)\k<delimiter>"
    | (?:(?<!\w)(?:u8|[uUL]))? "(?<plain>(?:[^"\\\n]|\\.)*)"
    | (?:(?<!\w)(?:u8|[uUL]))? '(?:[^'\\\n]|\\.)+'
    | (?<![\w.]) \d [\w.]* '(?=\w) (?:[\w.] | '(?=\w))* )
  }{
    if (defined $+{comment}) {
      my $comment = $+{comment};
      ' ' . ("\n" x ($comment =~ tr/\n//));
    } elsif (defined $+{raw} || defined $+{plain}) {
      my $text = defined $+{raw} ? $+{raw} : unescaped($+{plain});
      push @strings, $text;
      "\x01$#strings\x02";
    } else {
      $&;
    }
  }gsxe;
  return $text;
}

sub unescaped {
  my ($text) = @_;
  $text =~ s/\\(.)/index('ntrfv', $1) >= 0 ? ' ' : $1/ge;
  return $text;
}

my $nested = qr/(?(DEFINE)
  (?<parens> \( (?: [^()]++ | (?&parens) )* \) )
  (?<braces> \{ (?: [^{}]++ | (?&braces) )* \} )
)/x;

# The parts of a list of arguments (or of a << chain) at its own depth.
sub split_top {
  my ($text, $separator) = @_;
  my (@parts, $depth);
  my $part = '';
  $depth = 0;
  while ($text =~ /\G(?:(\Q$separator\E)|([([{])|([)\]}])|([^()\[\]{}]))/gc) {
    if (defined $1 && $depth == 0) {
      push @parts, $part;
      $part = '';
      next;
    }
    $depth++ if defined $2;
    $depth-- if defined $3;
    $part .= defined $1 ? $1 : defined $2 ? $2 : defined $3 ? $3 : $4;
  }
  push @parts, $part;
  return grep { /\S/ } @parts;
}

sub arguments {
  my ($bracketed) = @_;
  return split_top(substr($bracketed, 1, -1), ',');
}

# Named strings: a variable or member of a string type, or of a list or array of them, with its initialiser
# (= …; or {…} or (…)), and a macro. A name in a family's place stands for every string it is declared with.
my %declared;
my $type = qr/
  (?:(?:static|inline|constexpr|constinit|const|thread_local|extern)\s+)*
  (?:(?:un)?signed\s+)?
  (?: char(?:8_t|16_t|32_t)? | wchar_t | (?:std::)?(?:u8|u16|u32|w)?string(?:_view)?
    | Q(?:Latin1|Utf8|Any)?String(?:View|List)? | QByteArray | auto
    | (?:std::)?(?:array|vector|initializer_list) | QList | QVector )
  (?:\s*<[^;{}()<>]*(?:<[^;{}()<>]*>[^;{}()<>]*)*>)?
  (?:\s*\bconst\b)? (?:\s*\*(?:\s*\bconst\b)?)*
/x;
while ($code =~ /(?<![\w:])$type\s*\b(\w+)\s*(?:\[[^\]]*\]\s*)*
                 (?: =\s*([^;]*?)\s*; | ((?&braces))\s*[;,] | ((?&parens))\s*[;,] )$nested/gx) {
  my $name = $1;
  my $value = defined $2 ? $2 : defined $3 ? $3 : substr($4, 1, -1);
  push @{$declared{$name}}, $value;
}
while ($code =~ /#[ \t]*define[ \t]+(\w+)[ \t]+([^\n]+)/g) {
  push @{$declared{$1}}, $2;
}

my $wrapper = qr/(?:QString::from\w+|QStringLiteral|QLatin1StringView|QLatin1String|QUtf8StringView
                   |QAnyStringView|QStringView|QString|std::string_view|std::string)/x;
my $list = qr/(?:QStringList|(?:std::)?(?:array|vector|initializer_list)|QList|QVector)(?:\s*<[^;]*?>)?/;

# The families an expression in a family's place comes to: a string (or strings side by side), a wrapped
# string, a list in braces or a list type's constructor, a << chain onto a list, a name declared with any of
# these; anything else (a call, a parameter) names none the sources can tell.
sub families_of {
  my ($expression, $seen) = @_;
  $seen ||= {};
  $expression =~ s/^\s+|\s+$//g;
  $expression =~ s/\s*(?:\.|->)(?:data|c_str)\s*\(\s*\)$//;
  if ($expression =~ /^(?:$string\s*)+$/) {
    return join '', map { $strings[$_] } $expression =~ /\x01(\d+)\x02/g;
  }
  my @chain = split_top($expression, '<<');
  return map { families_of($_, $seen) } @chain if @chain > 1;
  if ($expression =~ /^$wrapper\s*((?&parens)|(?&braces))$nested$/) {
    my ($first) = arguments($1);
    return defined $first ? families_of($first, $seen) : ();
  }
  if ($expression =~ /^(?:$list\s*)?((?&parens)|(?&braces))$nested$/) {
    return map { families_of($_, $seen) } arguments($1);
  }
  if ($expression =~ /^(?:\w+::)*(\w+)$/ && $declared{$1} && !$seen->{$1}++) {
    return map { families_of($_, $seen) } @{$declared{$1}};
  }
  return ();
}

my @named;
# A font made with a family's name or a list of them (a named font or a temporary, in parentheses or braces).
while ($code =~ /\bQFont\b\s*(?:\w+\s*)?((?&parens)|(?&braces))$nested/g) {
  my ($first) = arguments($1);
  push @named, families_of($first) if defined $first;
}
# A font's, a text format's or an editor's family or families set, and a family the font database is asked
# about.
while ($code =~ /(?:\bset(?:Font)?Famil(?:y|ies)|\bQFontDatabase::(?:font|styles|pointSizes|smoothSizes|weight|bold
                  |italic|isFixedPitch|isScalable|isSmoothlyScalable|isBitmapScalable|writingSystems))
                 \s*((?&parens))$nested/gx) {
  my ($first) = arguments($1);
  push @named, families_of($first) if defined $first;
}
# The family that stands in for another wherever Qt is asked for it.
while ($code =~ /\bQFont::insertSubstitutions?\s*((?&parens))$nested/g) {
  my (undef, $substitute) = arguments($1);
  push @named, families_of($substitute) if defined $substitute;
}
# The family handed to the fitted text: fittedText(painter, text, box, family, bold, …).
while ($code =~ /\bfittedText\s*((?&parens))$nested/g) {
  my @arguments = arguments($1);
  push @named, families_of($arguments[3]) if @arguments > 4;
}
# The families that stand in for the classic toolkit's font names, with the one for a name it does not know.
if ($code =~ /\bfontFamilyFor\(const std::string& name\)\s*\{(.*?)\n\}/s) {
  my $body = $1;
  push @named, $strings[$2] while $body =~ /\{\s*$string\s*,\s*$string\s*\}/g;
  push @named, $strings[$1] while $body =~ /\breturn\s+$string/g;
}
# A style sheet's font-family, or the family closing its font shorthand after the size: every family of the
# list, quoted or not, but CSS's generic families and keywords, which Qt resolves itself, and a %1 that .arg()
# fills in.
my $generic = qr/^(?:serif|sans-serif|monospace|cursive|fantasy|system-ui|ui-\w+|emoji|math|fangsong
                   |inherit|initial|unset|revert|default)$/xi;
while ($code =~ /((?:$string\s*)+)/g) {
  my $sheet = join '', map { $strings[$_] } $1 =~ /\x01(\d+)\x02/g;
  while ($sheet =~ /(?<![-\w])(?:font-family\s*:|font\s*:[^;{}"']*?\b\d+(?:\.\d+)?(?:px|pt)(?:\s*\/\s*\S+)?\s)\s*/gi) {
    while (1) {
      if ($sheet =~ /\G\s*(?:"([^"]*)"|'([^']*)')/gc) {
        push @named, defined $1 ? $1 : $2;
      } elsif ($sheet =~ /\G\s*([^\s,;{}"'<>!]+(?:\s+[^\s,;{}"'<>!]+)*)/gc) {
        my $family = $1;
        push @named, $family unless $family =~ $generic || $family =~ /%\d/;
      } else {
        last;
      }
      last unless $sheet =~ /\G\s*,/gc;
    }
  }
}

my %printed;
for (@named) {
  s/^\s+|\s+$//g;
  s/\s+/ /g;
  print "named\t$_\n" if length && !$printed{$_}++;
}
for (@strings) {
  (my $text = $_) =~ s/\s+/ /g;
  print "literal\t$text\n";
}
