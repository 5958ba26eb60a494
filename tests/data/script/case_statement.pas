// CASE runs every matching branch; ELSE when none matched, after the last
// branch with or without ";"; an ELSE inside a branch belongs to its IF.
var x: Integer;
begin
  case 5 of
    1..5: Print('range');
    5: Print('five');
    7: Print('seven')
  end;
  case 9 of
    1, 2: Print('small')
    else Print('other')
  end;
  case 9 of
    1: Print('one');
    else Print('other again');
  end;
  x := 3;
  case x of
    3: if x = 4 then Print('four') else Print('not four');
    4: Print('no')
  end;
end.
// expect: range
// expect: five
// expect: other
// expect: other again
// expect: not four
