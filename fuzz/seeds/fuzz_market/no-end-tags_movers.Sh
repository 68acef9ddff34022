<html><head><title>Market movers</title><body>
<table border=1>
<tr><TH>Rank<TH>Company<TH>Symbol<TH>Figures<TH>P/E<BR>Ratio
<tr><td colspan=9 bgcolor="#FFFFFF"><img src="/images/trans.gif" WIDtd="1" height="1">
<tr><td>1<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=KUR">Ivory Motors Inc.</a></table><td>KUR<td>81.36<td>+3.32<td>84.69<td>80.56<td>-33.43%<td>35.85
<tr><td>2<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=TEZB">Pioneer Systems Inc.</a></table><td>TEZB<td>23.27<td>+6.39<td>28.15<td>22.54<td>-46.71%<td>35.08
<tr><td>3<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=AGW">Ivory Energy Inc.</a></table><td>AGW<td>159.12<td>+4.98<td>161.25<td>159.06<td>-34.12%<td>5.95
<tr><td>4<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=TOUL">Ivory Systems Inc.</a></table><td>TOUL<td>21.75<td>+5.37<td>25.88<td>21.24<td>-31.97%<td>17.23
<tr><td>5<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=BTL">Meridian Energy Inc.</a></table><td>BTL<td>105.65<td>+4.79<td>106.90<td>105.00<td>-32.17%<td>29.73
<tr><td>6<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=ITA">Falcon Holdings Inc.</a></table><td>ITA<td>149.84<td>+6.43<td>154.03<td>149.55<td>+42.70%<td>53.77
<tr><td>7<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=TUQQ">Beacon Networks Inc.</a></table><td>TUQQ<td>187.94<td>+1.97<td>190.63<td>187.27<td>-38.90%<td>36.37
<tr><td>8<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=KRM">Nova Foods Inc.</a></table><td>KRM<td>139.28<td>+8.97<td>140.10<td>138.39<td>-15.38%<td>12.36
<tr><td>9<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=XSHT">Delta Labs Inc.</a></table><td>XSHT<td>89.89<td>+1.31<td>90.39<td>88.92<td>-16.24%<td>51.02
<tr><td>10<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=OHZZ">Falcon Foods Inc.</a></table><td>OHZZ<td>3.04<td>+0.08<td>6.31<td>2.56<td>+4.02%<td>5.46
<tr><td>11<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=AHWS">Lumen Motors Inc.</a></table><td>AHWS<td>13.74<td>+6.33<td>15.33<td>13.48<td>+25.40%<td>11.87
<tr><td>12<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=MZM">Lumen Networks Inc.</a></table><td>MZM<td>85.90<td>+0.47<td>87.29<td>85.56<td>-24.85%<td>9.82
<tr><td>13<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=ASOW">Keystone Networks Inc.</a></table><td>ASOW<td>22.48<td>+0.29<td>23.00<td>22.26<td>+46.68%<td>50.96
<tr><td>14<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=WQVI">Granite Holdings Inc.</a></table><td>WQVI<td>18.39<td>+7.08<td>20.85<td>18.01<td>-46.13%<td>59.70
<tr><td>15<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=GYPT">Granite Energy Inc.</a></table><td>GYPT<td>3.07<td>+0.73<td>7.77<td>2.56<td>+23.38%<td>9.14
<tr><td>16<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=TEH">Meridian Bancorp Inc.</a></table><td>TEH<td>119.17<td>+6.25<td>122.73<td>119.01<td>+43.34%<td>51.38
<tr><td>17<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=JTAY">Beacon Labs Inc.</a></table><td>JTAY<td>140.09<td>+7.82<td>140.72<td>139.46<td>-47.84%<td>58.40
<tr><td>18<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=GBDY">Meridian Energy Inc.</a></table><td>GBDY<td>32.91<td>+5.48<td>33.13<td>32.58<td>-34.08%<td>22.60
<tr><td>19<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=ZHBV">Nova Foods Inc.</a></table><td>ZHBV<td>68.74<td>+6.69<td>72.57<td>68.39<td>+25.06%<td>7.60
<tr><td>20<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=MHS">Granite Materials Inc.</a></table><td>MHS<td>75.55<td>+0.73<td>80.39<td>74.62<td>-44.72%<td>41.40
<tr><td>21<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=HWM">Beacon Holdings Inc.</a></table><td>HWM<td>131.85<td>+7.47<td>133.04<td>130.86<td>+4.02%<td>50.45
<tr><td>22<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=BOXI">Pioneer Foods Inc.</a></table><td>BOXI<td>130.00<td>+4.51<td>130.46<td>129.54<td>-36.96%<td>16.65
<tr><td>23<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=HSQI">Ember Networks Inc.</a></table><td>HSQI<td>100.73<td>+7.10<td>104.43<td>100.07<td>-7.01%<td>5.43
<tr><td>24<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=KOHU">Alpine Networks Inc.</a></table><td>KOHU<td>13.68<td>+5.97<td>15.19<td>13.54<td>-17.91%<td>23.92
<tr><td>25<td><table cellpadding=0 cellspacing=0 border=0><tr><td><a href="http://127.0.0.1:18791/q?s=TAPZ">Nova Media Inc.</a></table><td>TAPZ<td>108.13<td>+1.08<td>108.51<td>107.68<td>-1.10%<td>6.10
<tr><td>&nbsp;
<tr><td>&nbsp;
</table>
<p>Show next 25

